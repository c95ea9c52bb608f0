// Bank and cash vouchers: numbering, commissions and IGTF, all-or-nothing saves, modification,
// annulment and deletion, transfers with card commissions, cheque books and the voucher form.

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/columnas.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/secretos.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "core/rutinas/reportes.h"
#include "finance/comprobantes_banco.h"
#include "finance/cuentas_banco.h"
#include "core/rutinas/correlativos.h"
#include "core/db/unidad_trabajo.h"
#include "finance/frm_ing_egr.h"
#include "finance/registro_bancos.h"
#include "taxes/frm_rep_igtf.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/ui/estilo.h"
#include "masters/registro_maestros.h"
#include "core/hoja/hoja.h"
#include "config/servicio_monedas.h"
#include "core/ui/etiqueta_accion.h"
#include "core/negocio/igtf.h"
#include "core/negocio/anticipos_cliente.h"
#include "core/negocio/anticipos_lista.h"
#include <functional>
#include <tuple>
#include "finance/cheque.h"
#include "finance/frm_c_ing_egr.h"
#include "finance/frm_nro_cheques.h"
#include "finance/frm_transferencia.h"
#include "finance/hoja_comprobante.h"
#include "sales/acciones_venta.h"
#include "sales/documento_mostrado.h"
#include "tests/core/apoyo_negocio.h"
#include "tests/support/otra_estacion.h"
#include "tests/sales/datos_ventas.h"
#include "masters/frm_v_maq.h"
#include "printing/registro_impresion.h"
#include "tests/support/vistas_prueba.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>
#include <QLineEdit>
#include <QPushButton>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QToolBar>
#include <QTreeWidget>
#include <QTest>
#include <QTimer>

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QDate kDia(2026, 3, 10);

LineaComprobante linea(const QString& cuenta, const QString& texto, double monto)
{
    LineaComprobante l;
    l.cuenta_contable = cuenta;
    l.descripcion = texto;
    l.monto = monto;
    return l;
}

Comprobante egreso(const QString& forma, const QString& numero, double monto)
{
    Comprobante v;
    v.clase = ClaseMovimiento::Egreso;
    v.cuenta = QStringLiteral("B1");
    v.fecha = kDia;
    v.forma = forma;
    v.numero = numero;
    v.concepto = QStringLiteral("pago de servicios");
    v.beneficiario = QStringLiteral("PROVEEDOR UNO");
    v.tipo_benef = 1;
    v.clave_benef = QStringLiteral("P1");
    v.lineas = {linea(QStringLiteral("5.1.01"), QStringLiteral("Servicios"), monto)};
    return v;
}

Comprobante ingreso(double monto)
{
    Comprobante v = egreso(QStringLiteral("DP"), QStringLiteral("555"), monto);
    v.clase = ClaseMovimiento::Ingreso;
    v.tipo_benef = 0;
    v.clave_benef = QStringLiteral("V 123");
    v.beneficiario = QStringLiteral("CLIENTE UNO");
    return v;
}

// A transfer of 300 from B1 to B2 for the company itself.
Transferencia traspaso_b1_b2(const QString& forma, const QString& numero)
{
    Transferencia t;
    t.cuenta_origen = QStringLiteral("B1");
    t.cuenta_destino = QStringLiteral("B2");
    t.fecha = kDia;
    t.forma = forma;
    t.numero = numero;
    t.concepto = QStringLiteral("Traspaso");
    t.beneficiario = QStringLiteral("EMPRESA");
    t.tipo_benef = 3;
    t.clave_benef = QStringLiteral("1");
    t.monto = 300;
    return t;
}

int contar(const QString& sql_texto, const QVariantList& valores = {}) { return valor(sql_texto, valores).toInt(); }

}  // namespace

class PruebaComprobantesBanco : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

    void ajustes()
    {
        AjustesEmpresa& e = empresa();
        e = AjustesEmpresa{};
        e.empresa_porc_igtf = 3;
        sesion().usuario_nombre = QStringLiteral("tesorero");
        traspaso() = Traspaso{};
    }

    // The voucher form opened for a new voucher of account B1 (an income when `ingreso`).
    static FrmIngEgr* abrir_egreso_nuevo(int ingreso)
    {
        traspaso().banco_desde_asiento = ingreso;
        traspaso().pago_desde_asiento = 0;
        traspaso().banco_cuenta = QStringLiteral("B1");
        contexto_menu().banco_movimiento = 0;
        contexto_menu().retenciones_documento.assign(1, QVariantMap{});
        return qobject_cast<FrmIngEgr*>(formulario(QStringLiteral("FrmIngEgr")));
    }

    // A new income of B1 on 10/03/2026 by deposit `numero`, concept "cobro", from the beneficiary
    // of the classification's position, with one line of 25 on account 1.1.03.
    static void llenar_ingreso(FrmIngEgr* f, const QString& numero, int clasificacion, const QString& codigo, const QString& nombre)
    {
        f->chkDTPFecha->setChecked(true);
        f->DTPFecha->setDate(kDia);
        f->cmbBancoI->setCurrentIndex(f->cmbBancoIID->findText(QStringLiteral("B1")));
        f->cmbFp->setCurrentText(QStringLiteral("DP"));
        f->txtNroDepCh->setText(numero);
        f->txtconcepto->setText(QStringLiteral("cobro"));
        f->cmbClasificacion->setCurrentIndex(clasificacion);
        f->txtcodBenef->setText(codigo);
        f->txtDescBenef->setText(nombre);
        f->txtCodigo->setText(QStringLiteral("1.1.03"));
        f->txtDescrip->setText(QStringLiteral("cobro"));
        f->txtDebe->setText(QStringLiteral("25"));
        f->cmdaddl->click();
    }

    // Every right on the vouchers menu entry "02.001".
    // (the transfers' entry "02.002" when `menu` names it)
    static void derechos_de_comprobantes(const QString& menu = QStringLiteral("02.001"))
    {
        sql(QStringLiteral("DELETE FROM permisologia WHERE men_id = ?"), {menu});
        sesion().usuario_tipo_codigo = QStringLiteral("V;000000000");
        insertar(QStringLiteral("permisologia"), {{"men_id", menu}, {"tipo", "V"}, {"codigo", "000000000"}, {"lectura", 0},
                                                  {"incluir", -1}, {"modificar", -1}, {"eliminar", -1}});
    }

    // The transfer form opened from the menu for a new transfer: its rights, and the hand-over
    // values the menu sets (no stored transfer, one empty document record, no account).
    static void transferencia_nueva_del_menu()
    {
        registrar_formularios_bancos();
        derechos_de_comprobantes(QStringLiteral("02.002"));
        ContextoMenu& m = contexto_menu();
        m.banco_modo = 0;
        m.banco_movimiento = 0;
        m.retenciones_documento.assign(1, QVariantMap{});
        traspaso().banco_cuenta.clear();
    }

    // A supervisor whose key is 4321.
    static void supervisor_de_prueba()
    {
        sql(QStringLiteral("DELETE FROM vendedores WHERE codigo = '000000001'"));
        sql(QStringLiteral("INSERT INTO vendedores (tipo, codigo, nombre, id_login, id_clave, activo) "
                           "VALUES ('V', '000000001', 'SUPERVISOR', 'SUP', ?, -1)"),
            {cifrar_secreto(QStringLiteral("4321"))});
    }

    // The voucher form opened on the stored expense `id`, as the bank ledger opens it.
    static FrmIngEgr* abrir_egreso_guardado(int id)
    {
        traspaso().banco_desde_asiento = 0;
        traspaso().pago_desde_asiento = 1;
        contexto_menu().banco_movimiento = id;
        contexto_menu().retenciones_documento.assign(1, QVariantMap{});
        return qobject_cast<FrmIngEgr*>(formulario(QStringLiteral("FrmIngEgr")));
    }

private slots:
    void initTestCase()
    {
        empresa_ = std::make_unique<EmpresaIniciada>();
        sin_claves_foraneas();
        sql(QStringLiteral("INSERT INTO bancos (id_banco, descripcion) VALUES (2, 'Banco Dos')"));
        sql(QStringLiteral("INSERT INTO cuentas_bancarias (codigo, descripcion, caja, id_banco, monto_tr, porc_tc, porc_td, "
                           "porc_islr, min_ob, min_bs, porc_ob, cc_banco) VALUES "
                           "('B1', 'Banco Uno', 0, 1, 15, 0, 0, 0, 500, 10, 1, '1.1.02.01'), "
                           "('B2', 'Banco Dos', 0, 2, 0, 3, 1.5, 1, 0, 0, 0, '1.1.02.02'), "
                           "('CJ', 'Caja', -1, NULL, 0, 0, 0, 0, 0, 0, 0, '1.1.01.01')"));
        sql(QStringLiteral("UPDATE empresa SET cc_tr = '6.1.09', cc_igtf = '6.1.10', cc_tc = '6.1.11', cc_td = '6.1.12', "
                           "cc_islr = '1.1.05'"));
        sql(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES ('P1', 'J', '301', 'PROVEEDOR UNO')"));
    }
    void cleanupTestCase() { empresa_.reset(); }
    void init()
    {
        ajustes();
        vaciar({QStringLiteral("ren_cxc"), QStringLiteral("enc_cxc"), QStringLiteral("ren_cxp"), QStringLiteral("enc_cxp"),
                QStringLiteral("cb_nro_cheques")});
        sql(QStringLiteral("UPDATE cy_correlativos SET comping = '45', compegr = '0000000041'"));
        // the client the incomes name and the other payee the transfers name (a voucher refuses a
        // beneficiary the company does not have)
        sql(QStringLiteral("DELETE FROM clientes WHERE tipo = 'V' AND codigo = '123'"));
        sql(QStringLiteral("INSERT INTO clientes (tipo, codigo, razonsocial) VALUES ('V', '123', 'CLIENTE UNO')"));
        sql(QStringLiteral("DELETE FROM beneficiarios WHERE benef_id = 1"));
        insertar(QStringLiteral("beneficiarios"), {{"benef_id", 1}, {"benef_descrip", "EMPRESA"}});
    }

    // A stored transfer is loaded step by step: a value that its list does not hold (a paying
    // account the company no longer lists, a beneficiary kind outside the four) shows the warning
    // box and leaves that control as the opening left it; every other step is loaded still.
    void transferencia_con_valores_fuera_de_sus_listas()
    {
        registrar_formularios_bancos();
        const TransferenciaGuardada par = guardar_transferencia(conexion(), traspaso_b1_b2(QStringLiteral("TR"), QStringLiteral("808")));
        sql(QStringLiteral("UPDATE enc_cxp SET banco = 'ZZ', tipo_benef = 7 WHERE id_mov = ?"), {par.id_egreso});
        ContextoMenu& m = contexto_menu();
        m.banco_modo = par.id_egreso;
        m.banco_movimiento = 0;
        m.retenciones_documento.assign(1, QVariantMap{});
        traspaso().banco_cuenta.clear();
        guion().esperar_mensaje(QStringLiteral("Valor de propiedad no válido")).esperar_mensaje(QStringLiteral("Valor de propiedad no válido"));
        auto* t = qobject_cast<FrmTransferencia*>(formulario(QStringLiteral("FrmTransferencia")));
        QVERIFY(t);
        guion().verificar();
        QVERIFY(t->cmbBancoEID->currentText().isEmpty());
        QCOMPARE(t->cmbBancoIID->currentText(), QStringLiteral("B2"));
        QCOMPARE(t->cmbClasificacion->currentIndex(), 2);  // "Trabajador", as the opening left it
        QVERIFY(t->txtcodBenef->text().isEmpty());
        QCOMPARE(t->txtDescBenef->text(), QStringLiteral("EMPRESA"));
        QCOMPARE(t->txtNroDepCh->text(), QStringLiteral("808"));
        QCOMPARE(t->txtMonto->text(), QStringLiteral("300,00"));
        QCOMPARE(t->lblidMov->text(), QStringLiteral("Nro Mov. %1").arg(par.id_egreso));
        delete formulario_si_cargado(QStringLiteral("FrmTransferencia"));
        m.banco_modo = 0;
    }
    void cleanup() { guion().verificar(); }

    void numeracion_de_ingresos_y_egresos()
    {
        Conexion& c = conexion();
        generar_serie_cheques(c, QStringLiteral("B1"), 1001, 1003);
        const ComprobanteGuardado i = guardar_comprobante(c, ingreso(250));
        QCOMPARE(i.comprobante, QStringLiteral("46"));
        QCOMPARE(texto(QStringLiteral("SELECT comping FROM cy_correlativos")), QStringLiteral("46"));
        QCOMPARE(texto(QStringLiteral("SELECT comp_ing FROM enc_cxc WHERE id_mov = ?"), {i.id_mov}), QStringLiteral("46"));
        QCOMPARE(texto(QStringLiteral("SELECT concepto FROM enc_cxc WHERE id_mov = ?"), {i.id_mov}), QStringLiteral("PAGO DE SERVICIOS"));
        QCOMPARE(texto(QStringLiteral("SELECT codcli FROM enc_cxc WHERE id_mov = ?"), {i.id_mov}), QStringLiteral("123"));

        // a cheque: the counter "compegr" in ten digits and the cheque marked used
        const ComprobanteGuardado ch = guardar_comprobante(c, egreso(QStringLiteral("CH"), QStringLiteral("1002"), 80));
        QCOMPARE(ch.comprobante, QStringLiteral("0000000042"));
        QCOMPARE(texto(QStringLiteral("SELECT compegr FROM cy_correlativos")), QStringLiteral("42"));
        QCOMPARE(texto(QStringLiteral("SELECT comp_egr FROM enc_cxp WHERE id_mov = ?"), {ch.id_mov}), QStringLiteral("0000000042"));
        QCOMPARE(texto(QStringLiteral("SELECT codprov FROM enc_cxp WHERE id_mov = ?"), {ch.id_mov}), QStringLiteral("P1"));
        const std::vector<ChequeLibro> libres = listar_cheques(c, QStringLiteral("B1"), false);
        QCOMPARE(libres.size(), std::size_t(2));
        QCOMPARE(libres[1].numero, 1003);
        QCOMPARE(listar_cheques(c, QStringLiteral("B1"), true).size(), std::size_t(3));
        // no IGTF unless the user asked for it
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxp WHERE tipo_mov = 'TF'")), 0);

        // a deposit with per-account numbering off: no number, no counter
        const ComprobanteGuardado dp = guardar_comprobante(c, egreso(QStringLiteral("DP"), QStringLiteral("77"), 10));
        QVERIFY(dp.comprobante.isEmpty());
        // per-account numbering: the account's next number, whatever the form
        empresa().empresa_correlativo = -1;
        const ComprobanteGuardado cta = guardar_comprobante(c, egreso(QStringLiteral("DP"), QStringLiteral("78"), 10));
        QCOMPARE(cta.comprobante, QStringLiteral("0000000043"));

        // a cheque counter without a number: that cheque's voucher has none and the counter starts
        // again at 0, so that the next cheque is number 1
        empresa().empresa_correlativo = 0;
        for (const char* vacio : {"'N/A'", "NULL"}) {
            sql(QStringLiteral("UPDATE cy_correlativos SET compegr = %1").arg(QLatin1String(vacio)));
            QVERIFY(guardar_comprobante(c, egreso(QStringLiteral("CH"), QStringLiteral("1003"), 5)).comprobante.isEmpty());
            QCOMPARE(texto(QStringLiteral("SELECT compegr FROM cy_correlativos")), QStringLiteral("0"));
            QCOMPARE(guardar_comprobante(c, egreso(QStringLiteral("CH"), QStringLiteral("1003"), 5)).comprobante,
                     QStringLiteral("0000000001"));
        }

        // income numbering off
        sql(QStringLiteral("UPDATE cy_correlativos SET comping = 'N/A'"));
        const ComprobanteGuardado sin = guardar_comprobante(c, ingreso(5));
        QVERIFY(valor(QStringLiteral("SELECT comp_ing FROM enc_cxc WHERE id_mov = ?"), {sin.id_mov}).isNull());
        QCOMPARE(texto(QStringLiteral("SELECT comping FROM cy_correlativos")), QStringLiteral("N/A"));
    }

    void comisiones_e_igtf_de_una_transferencia_a_terceros_data()
    {
        QTest::addColumn<double>("total");
        QTest::addColumn<bool>("recargo");
        QTest::addColumn<QStringList>("conceptos");  // starts of the debit notes written, by amount
        QTest::addColumn<QList<double>>("montos");
        QTest::newRow("sin recargo") << 1000.0 << false << QStringList{QStringLiteral("Pago a Terceros Movimiento TR 9")}
                                     << QList<double>{15};
        QTest::newRow("recargo bajo el umbral")
            << 400.0 << true << QStringList{QStringLiteral(" 1% COMISIÓN TRF OTROS BANCOS TR 9"), QStringLiteral("Pago a Terceros")}
            << QList<double>{4, 15};
        QTest::newRow("recargo sobre el umbral")
            << 600.0 << true
            << QStringList{QStringLiteral(" 1% COMISIÓN"), QStringLiteral("RECARGO TX ALTO VALOR TR 9"), QStringLiteral("Pago a Terceros")}
            << QList<double>{6, 10, 15};
    }
    void comisiones_e_igtf_de_una_transferencia_a_terceros()
    {
        QFETCH(double, total);
        QFETCH(bool, recargo);
        QFETCH(QStringList, conceptos);
        QFETCH(QList<double>, montos);
        Comprobante v = egreso(QStringLiteral("TR"), QStringLiteral("9"), total);
        v.recargo = recargo;
        v.generar_igtf = true;
        const ComprobanteGuardado g = guardar_comprobante(conexion(), v);
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT e.concepto, r.monto, r.cc_mov FROM enc_cxp e INNER JOIN ren_cxp r ON r.id_mov = e.id_mov "
                                "WHERE e.tipo_mov = 'ND' ORDER BY r.monto"));
        for (int i = 0; i < conceptos.size(); ++i) {
            QVERIFY2(!rs.eof(), qPrintable(conceptos[i]));
            QVERIFY2(rs.texto(QStringLiteral("concepto")).startsWith(conceptos[i]), qPrintable(rs.texto(QStringLiteral("concepto"))));
            QCOMPARE_MONTO(rs.doble(QStringLiteral("monto")), montos[i]);
            QCOMPARE(rs.texto(QStringLiteral("cc_mov")), QStringLiteral("6.1.09"));
            rs.siguiente();
        }
        QVERIFY(rs.eof());
        rs.cerrar();
        // the IGTF expense: 3 % of the total, tied to the voucher
        QCOMPARE_MONTO(numero(QStringLiteral("SELECT SUM(r.monto) FROM enc_cxp e INNER JOIN ren_cxp r ON r.id_mov = e.id_mov "
                                             "WHERE e.tipo_mov = 'TF' AND e.id_igtf = ?"),
                              {g.id_mov}),
                       total * 0.03);
    }

    // A "TR" paid out of the cash box (no bank): its commission is not written, the voucher or
    // transfer is saved, and the warning comes once the save is committed (no box while its
    // transaction holds the locks).
    void comision_de_la_caja_tras_el_guardado()
    {
        Comprobante v = egreso(QStringLiteral("TR"), QStringLiteral("61"), 500);
        v.cuenta = QStringLiteral("CJ");
        Transferencia t = traspaso_b1_b2(QStringLiteral("TR"), QStringLiteral("62"));
        t.cuenta_origen = QStringLiteral("CJ");
        const std::pair<const char*, std::function<void()>> guardados[] = {
            {"61", [&] { guardar_comprobante(conexion(), v); }},
            {"62", [&] { guardar_transferencia(conexion(), t); }},
        };
        for (const auto& [numero, guardar] : guardados) {
            bool en_transaccion = true;
            int guardado = 0;
            guion().esperar_mensaje(QStringLiteral("Uso no válido de Null")).al_mostrarse([&] {
                en_transaccion = conexion().en_transaccion();
                guardado = contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxp WHERE banco = 'CJ' AND nro_mov = ?"),
                                  {QString::fromLatin1(numero)});
            });
            guardar();
            guion().verificar();
            QVERIFY2(!en_transaccion, numero);
            QCOMPARE(guardado, 1);
        }
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxp WHERE tipo_mov = 'ND'")), 0);
    }

    // A commission or IGTF movement that cannot be written is left out: the voucher or transfer
    // is saved without it, and the failure is told once the save is committed.
    void comision_o_igtf_que_falla_no_detiene_el_guardado()
    {
        Comprobante v = egreso(QStringLiteral("TR"), QStringLiteral("71"), 500);
        v.generar_igtf = true;
        Transferencia t = traspaso_b1_b2(QStringLiteral("TR"), QStringLiteral("72"));
        t.generar_igtf = true;
        const std::pair<const char*, std::function<void()>> guardados[] = {
            {"71", [&] { guardar_comprobante(conexion(), v); }},
            {"72", [&] { guardar_transferencia(conexion(), t); }},
        };
        // (the commission's line fails after its header was written: neither stays)
        trabar_insercion_si(QStringLiteral("comision_trabada"), QStringLiteral("ren_cxp"), QStringLiteral("NEW.descripcion LIKE 'Pago a Terceros%'"));
        trabar_insercion_si(QStringLiteral("igtf_trabado"), QStringLiteral("enc_cxp"), QStringLiteral("NEW.tipo_mov = 'TF'"));
        for (const auto& [nro, guardar] : guardados) {
            bool en_transaccion = true;
            guion()
                .esperar_mensaje(QStringLiteral("comision_trabada"))
                .al_mostrarse([&] { en_transaccion = conexion().en_transaccion(); })
                .esperar_mensaje(QStringLiteral("igtf_trabado"));
            guardar();
            guion().verificar();
            QVERIFY2(!en_transaccion, nro);
            QCOMPARE_MONTO(numero(QStringLiteral("SELECT SUM(r.monto) FROM enc_cxp e INNER JOIN ren_cxp r ON r.id_mov = e.id_mov "
                                                     "WHERE e.banco = 'B1' AND e.nro_mov = ? AND e.tipo_mov = 'TR'"),
                                      {QString::fromLatin1(nro)}),
                           QString::fromLatin1(nro) == QLatin1String("71") ? 500 : 300);
        }
        quitar_traba(QStringLiteral("comision_trabada"));
        quitar_traba(QStringLiteral("igtf_trabado"));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxp WHERE tipo_mov IN ('ND', 'TF')")), 0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ren_cxp WHERE id_mov NOT IN (SELECT id_mov FROM enc_cxp)")), 0);
        // the transfer's income is saved with it
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxc WHERE banco = 'B2' AND nro_mov = '72'")), 1);
    }

    void un_fallo_a_mitad_no_deja_nada()
    {
        // the cheque book cannot be marked: the voucher, its counter and its lines are rolled back
        sql(QStringLiteral("DROP TABLE cb_nro_cheques"));
        const int antes = contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxp"));
        QVERIFY_THROWS_EXCEPTION(ErrorBD, guardar_comprobante(conexion(), egreso(QStringLiteral("CH"), QStringLiteral("5"), 10)));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxp")), antes);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ren_cxp")), 0);
        QCOMPARE(texto(QStringLiteral("SELECT compegr FROM cy_correlativos")), QStringLiteral("0000000041"));
        sql(QStringLiteral("CREATE TABLE cb_nro_cheques (id_cb VARCHAR(30) NOT NULL, numero INT NOT NULL, "
                           "usado SMALLINT NOT NULL, PRIMARY KEY (id_cb, numero))"));
        // an account the company does not have is refused where the movement is written
        Comprobante sin_cuenta = egreso(QStringLiteral("DP"), QStringLiteral("5"), 10);
        sin_cuenta.cuenta = QStringLiteral("ZZ");
        QVERIFY(validar_comprobante(sin_cuenta).isEmpty());
        try {
            guardar_comprobante(conexion(), sin_cuenta);
            QFAIL("guardado");
        } catch (const ErrorBD& e) {
            QCOMPARE(e.mensaje(), QStringLiteral("La cuenta bancaria o caja \"ZZ\" no existe"));
        }
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxp")), antes);
        // a refused voucher writes nothing either
        Comprobante v = egreso(QStringLiteral("DP"), QStringLiteral("5"), 10);
        v.lineas.clear();
        QVERIFY_THROWS_EXCEPTION(ErrorBD, guardar_comprobante(conexion(), v));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxp")), antes);
    }

    void anular_y_eliminar_restituyen_lo_pagado()
    {
        Conexion& c = conexion();
        vaciar({QStringLiteral("enccompra")});
        insertar(QStringLiteral("enccompra"),
                 {{"tipo_doc", "FC"}, {"numero", "A-7"}, {"codprov", "P1"}, {"fecha_emision", kDia}, {"fecha_declaracion", kDia},
                  {"total", 100}, {"subtotal", 100}, {"total_excento", 0}, {"tiva", 0}, {"tiva_adi", 0}, {"dolar", 0},
                  {"total_islr", 0}, {"porc_ret_islr", 0}, {"ret_stndo", 0}, {"total_islr2", 0}, {"porc_ret_islr2", 0},
                  {"ret_stndo2", 0}, {"porc_ret_iva", 0}, {"status", "CANCELADO"}});
        Comprobante v = egreso(QStringLiteral("DP"), QStringLiteral("31"), 100);
        v.generar_igtf = true;
        const int id = guardar_comprobante(c, v).id_mov;
        // (its line pays the purchase, as a modification writes it)
        sql(QStringLiteral("UPDATE ren_cxp SET tipo_doc = 'FC', numero = 'A-7', codprov = 'P1' WHERE id_mov = ?"), {id});
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxp WHERE tipo_mov = 'TF' AND id_igtf = ?"), {id}), 1);
        sql(QStringLiteral("UPDATE trab_nomina SET id_mov = ? WHERE 1 = 0"), {id});  // the column exists
        sql(QStringLiteral("UPDATE ren_compromiso SET ren_pago = ? WHERE 1 = 0"), {id});

        deshacer_movimiento_banco(c, ClaseMovimiento::Egreso, id, false, false);
        QCOMPARE(texto(QStringLiteral("SELECT status FROM enc_cxp WHERE id_mov = ?"), {id}), QStringLiteral("ANULADO"));
        QCOMPARE(numero(QStringLiteral("SELECT SUM(monto) FROM ren_cxp WHERE id_mov = ?"), {id}), 0.0);
        QCOMPARE(texto(QStringLiteral("SELECT status FROM enccompra WHERE numero = 'A-7'")), QStringLiteral("PENDIENTE"));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxp WHERE tipo_mov = 'TF'")), 0);

        // deleting one side of a transfer with its linked movement removes both and their lines
        Transferencia t = traspaso_b1_b2(QStringLiteral("DP"), QStringLiteral("88"));
        const TransferenciaGuardada par = guardar_transferencia(c, t);
        deshacer_movimiento_banco(c, ClaseMovimiento::Ingreso, par.id_ingreso, true, true);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxc WHERE id_mov = ?"), {par.id_ingreso}), 0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ren_cxc WHERE id_mov = ?"), {par.id_ingreso}), 0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxp WHERE id_mov = ?"), {par.id_egreso}), 0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ren_cxp WHERE id_mov = ?"), {par.id_egreso}), 0);
    }

    void modificar_ajusta_el_movimiento_asociado()
    {
        Conexion& c = conexion();
        Transferencia t = traspaso_b1_b2(QStringLiteral("DP"), QStringLiteral("90"));
        t.documentos = {linea(QString(), QStringLiteral("Doc 1"), 100), linea(QString(), QStringLiteral("Doc 2"), 200)};
        const TransferenciaGuardada par = guardar_transferencia(c, t);
        Comprobante v = cargar_movimiento(c, ClaseMovimiento::Ingreso, par.id_ingreso);
        QCOMPARE(v.lineas.size(), std::size_t(1));
        v.lineas[0].monto = 450;
        modificar_movimiento(c, par.id_ingreso, v);
        // the linked expense keeps its two lines, which now add up to the new total
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT monto FROM ren_cxp WHERE id_mov = ? ORDER BY id_registro"), {par.id_egreso});
        QCOMPARE_MONTO(rs.doble(QStringLiteral("monto")), 150);
        rs.siguiente();
        QCOMPARE_MONTO(rs.doble(QStringLiteral("monto")), 300);
        rs.cerrar();
        // a posted movement is not changed
        sql(QStringLiteral("UPDATE enc_cxc SET nro_asi = '000123' WHERE id_mov = ?"), {par.id_ingreso});
        v.lineas[0].monto = 1;
        QVERIFY_THROWS_EXCEPTION(ErrorBD, modificar_movimiento(c, par.id_ingreso, v));
        QCOMPARE_MONTO(numero(QStringLiteral("SELECT SUM(monto) FROM ren_cxc WHERE id_mov = ?"), {par.id_ingreso}), 450);
        // nor one whose linked movement is posted: the posted expense keeps its lines
        sql(QStringLiteral("UPDATE enc_cxc SET nro_asi = NULL WHERE id_mov = ?"), {par.id_ingreso});
        sql(QStringLiteral("UPDATE enc_cxp SET nro_asi = '000124' WHERE id_mov = ?"), {par.id_egreso});
        try {
            modificar_movimiento(c, par.id_ingreso, v);
            QFAIL("the income of a posted expense was modified");
        } catch (const ErrorBD& e) {
            QCOMPARE(e.mensaje(), QStringLiteral("El movimiento asociado al egreso ya fue contabilizado"));
        }
        QCOMPARE_MONTO(numero(QStringLiteral("SELECT SUM(monto) FROM ren_cxp WHERE id_mov = ?"), {par.id_egreso}), 450);
        QCOMPARE_MONTO(numero(QStringLiteral("SELECT SUM(monto) FROM ren_cxc WHERE id_mov = ?"), {par.id_ingreso}), 450);
    }

    // A new income voucher whose number the receiving account already has asks before it saves.
    // A voucher, a transfer and an opening balance number their movement as the highest stored
    // id plus one. Another workstation saving at the same time gets its number first and the
    // save numbers after it (its read of the highest id waits for the other's commit). When the
    // table's key refuses the number all the same (on MariaDB: a trigger answers with the
    // server's duplicate-key error once), the save is refused in the program's words and no
    // other number is taken; the writer's other callers take the next one.
    void numero_tomado_por_otra_estacion()
    {
        const LineaSaldoInicial saldo{.forma = QStringLiteral("DP"), .numero = QStringLiteral("1"), .fecha = kDia, .clasificacion = 3,
                                      .codigo = QStringLiteral("1"), .nombre = QStringLiteral("EMPRESA"), .monto = 100,
                                      .concepto = QStringLiteral("saldo"), .ingreso = true};
        const struct {
            const char* nombre;
            const char* tabla;
            std::function<void()> guardar;
        } casos[] = {
            {"comprobante", "enc_cxp", [] { guardar_comprobante(conexion(), egreso(QStringLiteral("DP"), QStringLiteral("71"), 90)); }},
            {"transferencia", "enc_cxc", [] { guardar_transferencia(conexion(), traspaso_b1_b2(QStringLiteral("DP"), QStringLiteral("72"))); }},
            {"saldo inicial", "enc_cxc", [&] { guardar_saldos_iniciales(conexion(), QStringLiteral("B1"), {saldo}); }},
        };
        const auto siguiente = [](const QString& tabla) {
            return (tabla == QLatin1String("enc_cxc") ? buscar_ultimo_id_mov_cxc() : buscar_ultimo_id_mov_cxp()) + 1;
        };
        for (const auto& k : casos) {
            const QString tabla = QString::fromLatin1(k.tabla);
            const int id = siguiente(tabla);
            const QString error = guardar_con_otra_estacion(
                empresa_->prueba(), true,
                [&](Conexion& otra) {
                    otra.ejecutar(QStringLiteral("INSERT INTO %1 (id_mov, banco, fecha, tipo_mov, nro_mov, status) "
                                                 "VALUES (?, 'B1', ?, 'DP', 'otra', 'PENDIENTE')").arg(tabla),
                                  {id, kDia});
                },
                k.guardar);
            QVERIFY2(error.isEmpty(), qPrintable(QLatin1String(k.nombre) + QStringLiteral(": ") + error));
            QCOMPARE(texto(QStringLiteral("SELECT nro_mov FROM %1 WHERE id_mov = ?").arg(tabla), {id}), QStringLiteral("otra"));
            QCOMPARE(contar(QStringLiteral("SELECT MAX(id_mov) FROM ") + tabla), id + 1);
        }
        if (conexion().es_sqlite())
            return;  // (a save holds the database's write lock from its start: nothing can take its number)
        for (const char* tabla : {"enc_cxc", "enc_cxp"})
            sql(QStringLiteral("CREATE TRIGGER clave_tomada_%1 BEFORE INSERT ON %1 FOR EACH ROW BEGIN IF @clave_tomada IS NULL THEN "
                               "SET @clave_tomada = 1; SIGNAL SQLSTATE '23000' SET MYSQL_ERRNO = 1062, "
                               "MESSAGE_TEXT = 'Duplicate entry ''0'' for key ''PRIMARY'''; END IF; END")
                    .arg(QLatin1String(tabla)));
        for (const auto& k : casos) {
            const QString tabla = QString::fromLatin1(k.tabla);
            const int antes = contar(QStringLiteral("SELECT COUNT(*) FROM ") + tabla);
            sql(QStringLiteral("SET @clave_tomada = NULL"));
            try {
                k.guardar();
                QFAIL(k.nombre);
            } catch (const ErrorBD& e) {
                QVERIFY2(e.mensaje().startsWith(QStringLiteral("Ya existe un registro con la misma clave")), qPrintable(e.mensaje()));
            }
            QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ") + tabla), antes);
        }
        // the writer's default takes the next number
        sql(QStringLiteral("SET @clave_tomada = NULL"));
        MovimientoDinero m;
        m.clase = ClaseMovimiento::Egreso;
        m.encabezado = {{QStringLiteral("banco"), QStringLiteral("B1")}, {QStringLiteral("fecha"), kDia},
                        {QStringLiteral("tipo_mov"), QStringLiteral("DP")}};
        const int id = siguiente(QStringLiteral("enc_cxp"));
        QCOMPARE(unidad_de_trabajo(conexion(), [&] { return escribir_movimiento_dinero(conexion(), m); }), id);
        for (const char* tabla : {"enc_cxc", "enc_cxp"})
            sql(QStringLiteral("DROP TRIGGER clave_tomada_%1").arg(QLatin1String(tabla)));
    }

    void ingreso_con_numero_repetido()
    {
        registrar_formularios_bancos();
        derechos_de_comprobantes();
        guardar_comprobante(conexion(), ingreso(40));  // number 555 on B1
        auto* f = abrir_egreso_nuevo(1);
        QVERIFY(f);
        llenar_ingreso(f, QStringLiteral("555"), 3, QStringLiteral("1"), QStringLiteral("EMPRESA"));
        QCOMPARE(f->Lista->topLevelItemCount(), 1);
        const QString pregunta = QStringLiteral("Ya existe un Movimiento de número 555 registrado");
        guion().responder_pregunta(Respuesta::No, pregunta);
        f->guardar_comprobante();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxc WHERE banco = 'B1' AND nro_mov = '555'")), 1);
        guion().responder_pregunta(Respuesta::Si, pregunta).responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma el ingreso"));
        f->guardar_comprobante();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxc WHERE banco = 'B1' AND nro_mov = '555'")), 2);
        delete formulario_si_cargado(QStringLiteral("FrmIngEgr"));
        traspaso().banco_desde_asiento = 0;
        traspaso().banco_cuenta.clear();
    }

    // A value of the income form that its column cannot hold is refused at the save naming the
    // field by the caption the user reads (in front of its box, or over its column of the lines),
    // never by the column; nothing is stored.
    void limite_de_un_campo_nombrado_por_su_caption()
    {
        registrar_formularios_bancos();
        derechos_de_comprobantes();
        Conexion& c = conexion();
        const auto ancho = [&c](const char* tabla, const char* columna) {
            return limite_columna(c, QLatin1String(tabla), QLatin1String(columna)).ancho;
        };
        struct Caso {
            const char* caso;
            std::function<void(FrmIngEgr*)> poner;
            QString mensaje;
        };
        const Caso casos[] = {
            {"a name typed into the beneficiary code box (a client's code)",
             [](FrmIngEgr* f) { f->txtcodBenef->setText(QStringLiteral("Distribuidora El Sol")); },
             QStringLiteral("El campo Beneficiario admite %1 caracteres").arg(ancho("enc_cxc", "codcli"))},
            {"the movement number", [](FrmIngEgr* f) { f->txtNroDepCh->setText(QString(60, u'7')); },
             QStringLiteral("El campo Nro. Movimiento admite %1 caracteres").arg(ancho("enc_cxc", "nro_mov"))},
            {"a line's text, over the lines' column \"Concepto\"",
             [](FrmIngEgr* f) { f->Lista->topLevelItem(0)->setText(1, QStringLiteral("cobro ☃")); },
             QStringLiteral("El campo Concepto no admite el carácter \"☃\"")},
            {"a line's account code, over the lines' column \"Cod. Contable\"",
             [](FrmIngEgr* f) { f->Lista->topLevelItem(0)->setText(0, QString(40, u'1')); },
             QStringLiteral("El campo Cod. Contable admite %1 caracteres").arg(ancho("ren_cxc", "cc_mov"))},
        };
        for (const Caso& k : casos) {
            auto* f = abrir_egreso_nuevo(1);
            QVERIFY(f);
            f->show();
            llenar_ingreso(f, QStringLiteral("777"), 0, QStringLiteral("V 123"), QStringLiteral("CLIENTE UNO"));
            QCOMPARE(f->Lista->topLevelItemCount(), 1);
            k.poner(f);
            guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma el ingreso")).esperar_mensaje(k.mensaje);
            f->guardar_comprobante();
            QVERIFY2(guion().cajas().size() == 2 && guion().cajas().last().texto.trimmed() == k.mensaje,
                     qPrintable(QString::fromUtf8(k.caso) + QStringLiteral(": ") + guion().textos().join(u'|')));
            guion().verificar();
            QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxc")), 0);
            QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ren_cxc")), 0);
            delete formulario_si_cargado(QStringLiteral("FrmIngEgr"));
        }
        traspaso().banco_desde_asiento = 0;
        traspaso().banco_cuenta.clear();
    }

    // "Actualizar" on a stored cheque expense: the IGTF asked for, the voucher number of an
    // unnumbered cheque, the audit row and the closing message.
    void actualizar_un_egreso_guardado()
    {
        registrar_formularios_bancos();
        derechos_de_comprobantes();
        const int id = guardar_comprobante(conexion(), egreso(QStringLiteral("CH"), QStringLiteral("61"), 90)).id_mov;
        sql(QStringLiteral("UPDATE enc_cxp SET comp_egr = '' WHERE id_mov = ?"), {id});
        FrmIngEgr* f = abrir_egreso_guardado(id);
        QVERIFY(f);
        QVERIFY(f->txtcompEgr->text().isEmpty());
        f->txtconcepto->setText(QStringLiteral("pago de luz"));
        guion()
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma Generar IGTF al movimiento?"))
            .esperar_mensaje(QStringLiteral("Proceso Completado"));
        f->guardar_comprobante();
        // the concept as typed; the movement keeps its account
        QCOMPARE(texto(QStringLiteral("SELECT concepto FROM enc_cxp WHERE id_mov = ?"), {id}), QStringLiteral("pago de luz"));
        QCOMPARE(texto(QStringLiteral("SELECT banco FROM enc_cxp WHERE id_mov = ?"), {id}), QStringLiteral("B1"));
        // the save of the cheque took 42; its voucher number was lost, the update takes the next one
        QCOMPARE(texto(QStringLiteral("SELECT comp_egr FROM enc_cxp WHERE id_mov = ?"), {id}), QStringLiteral("0000000043"));
        QCOMPARE(f->txtcompEgr->text(), QStringLiteral("0000000043"));
        QCOMPARE_MONTO(numero(QStringLiteral("SELECT SUM(r.monto) FROM ren_cxp r INNER JOIN enc_cxp e ON e.id_mov = r.id_mov "
                                             "WHERE e.tipo_mov = 'TF' AND e.id_igtf = ?"),
                              {id}),
                       2.7);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = "
                                       "'Actualizó documento CH 61 beneficiario PROVEEDOR UNO'")),
                 1);
        // a second save keeps the number and rewrites the one IGTF expense
        guion()
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma Generar IGTF al movimiento?"))
            .esperar_mensaje(QStringLiteral("Proceso Completado"));
        f->guardar_comprobante();
        QCOMPARE(texto(QStringLiteral("SELECT comp_egr FROM enc_cxp WHERE id_mov = ?"), {id}), QStringLiteral("0000000043"));
        QCOMPARE(texto(QStringLiteral("SELECT compegr FROM cy_correlativos")), QStringLiteral("43"));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxp WHERE tipo_mov = 'TF' AND id_igtf = ?"), {id}), 1);

        // an IGTF expense that cannot be written is told and undone alone: the modification is
        // saved, with its audit row
        const auto trabar = trabar_insercion_si;
        sql(QStringLiteral("DELETE FROM ren_cxp WHERE id_mov IN (SELECT id_mov FROM enc_cxp WHERE tipo_mov = 'TF')"));
        sql(QStringLiteral("DELETE FROM enc_cxp WHERE tipo_mov = 'TF'"));
        trabar(QStringLiteral("igtf_trabado"), QStringLiteral("ren_cxp"), QStringLiteral("NEW.descripcion LIKE 'Impuesto%'"));
        f->txtconcepto->setText(QStringLiteral("pago de agua"));
        guion()
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma Generar IGTF al movimiento?"))
            .esperar_mensaje(QStringLiteral("igtf_trabado"))
            .esperar_mensaje(QStringLiteral("Proceso Completado"));
        f->guardar_comprobante();
        guion().verificar();
        QCOMPARE(texto(QStringLiteral("SELECT concepto FROM enc_cxp WHERE id_mov = ?"), {id}), QStringLiteral("pago de agua"));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxp WHERE tipo_mov = 'TF'")), 0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = "
                                       "'Actualizó documento CH 61 beneficiario PROVEEDOR UNO'")),
                 3);
        sql(QStringLiteral("DROP TRIGGER igtf_trabado"));
        // an audit row that cannot be written is left out without a word: the modification is saved
        trabar(QStringLiteral("auditoria_trabada"), QStringLiteral("trab_auditoria"), QStringLiteral("NEW.ta_accion LIKE 'Actualizó%'"));
        f->txtconcepto->setText(QStringLiteral("pago de gas"));
        guion()
            .responder_pregunta(Respuesta::No, QStringLiteral("¿Confirma Generar IGTF al movimiento?"))
            .esperar_mensaje(QStringLiteral("Proceso Completado"));
        f->guardar_comprobante();
        guion().verificar();
        QCOMPARE(texto(QStringLiteral("SELECT concepto FROM enc_cxp WHERE id_mov = ?"), {id}), QStringLiteral("pago de gas"));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = "
                                       "'Actualizó documento CH 61 beneficiario PROVEEDOR UNO'")),
                 3);
        sql(QStringLiteral("DROP TRIGGER auditoria_trabada"));
        delete formulario_si_cargado(QStringLiteral("FrmIngEgr"));
        traspaso().pago_desde_asiento = 0;
        contexto_menu().banco_movimiento = 0;
    }

    // "Actualizar" on a posted expense refuses before it asks anything (no IGTF question) and
    // changes no column, line or counter; annulling it asks about its reconciliation, then refuses.
    void un_egreso_contabilizado_no_se_modifica_ni_anula()
    {
        registrar_formularios_bancos();
        derechos_de_comprobantes();
        const int id = guardar_comprobante(conexion(), egreso(QStringLiteral("CH"), QStringLiteral("63"), 90)).id_mov;
        sql(QStringLiteral("UPDATE enc_cxp SET nro_asi = '000777' WHERE id_mov = ?"), {id});
        const QString contador = texto(QStringLiteral("SELECT compegr FROM cy_correlativos"));
        FrmIngEgr* f = abrir_egreso_guardado(id);
        QVERIFY(f);
        f->txtconcepto->setText(QStringLiteral("otro concepto"));
        guion().esperar_mensaje(QStringLiteral("Movimiento contabilizado no puede ser modificado"));
        f->guardar_comprobante();
        QCOMPARE(texto(QStringLiteral("SELECT concepto FROM enc_cxp WHERE id_mov = ?"), {id}), QStringLiteral("PAGO DE SERVICIOS"));
        QCOMPARE(texto(QStringLiteral("SELECT compegr FROM cy_correlativos")), contador);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxp WHERE id_igtf = ?"), {id}), 0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Actualizó documento CH 63%'")), 0);
        // annulling it when it is also reconciled: the reconciliation question comes first, then the refusal
        sql(QStringLiteral("UPDATE enc_cxp SET f_conciliacion = ? WHERE id_mov = ?"), {kDia, id});
        guion()
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Movimiento esta conciliado desea continuar?"))
            .esperar_mensaje(QStringLiteral("No se puede anular un movimiento ya contabilizado"));
        f->anular_movimiento_banco();
        QCOMPARE(texto(QStringLiteral("SELECT status FROM enc_cxp WHERE id_mov = ?"), {id}), QStringLiteral("PENDIENTE"));
        delete formulario_si_cargado(QStringLiteral("FrmIngEgr"));
        traspaso().pago_desde_asiento = 0;
        contexto_menu().banco_movimiento = 0;
    }

    // A line's document number: an income stores a whole number (0 for none), an expense the text.
    void numero_de_documento_de_los_renglones()
    {
        Conexion& c = conexion();
        // a new voucher's lines name no document nor worker, whatever the list holds; the
        // modification writes them whole: an income's number 0 for none, an expense's the text
        Comprobante i = ingreso(100);
        i.lineas[0].tipo_doc = QStringLiteral("FV");
        i.lineas[0].numero = QStringLiteral("15");
        i.lineas[0].id_trab = 1;
        const int id_i = guardar_comprobante(c, i).id_mov;
        QVERIFY(valor(QStringLiteral("SELECT numero FROM ren_cxc WHERE id_mov = ?"), {id_i}).isNull());
        QVERIFY(valor(QStringLiteral("SELECT tipo_doc FROM ren_cxc WHERE id_mov = ?"), {id_i}).isNull());
        QVERIFY(valor(QStringLiteral("SELECT id_trab FROM ren_cxc WHERE id_mov = ?"), {id_i}).isNull());
        i = cargar_movimiento(c, ClaseMovimiento::Ingreso, id_i);
        i.lineas[0].tipo_doc = QStringLiteral("FV");
        i.lineas[0].numero = QStringLiteral("15");
        modificar_movimiento(c, id_i, i);
        QCOMPARE(contar(QStringLiteral("SELECT numero FROM ren_cxc WHERE id_mov = ?"), {id_i}), 15);
        i.lineas[0].numero = QString();
        modificar_movimiento(c, id_i, i);
        QCOMPARE(texto(QStringLiteral("SELECT numero FROM ren_cxc WHERE id_mov = ?"), {id_i}), QStringLiteral("0"));
        Comprobante e = egreso(QStringLiteral("DP"), QStringLiteral("64"), 80);
        e.lineas[0].tipo_doc = QStringLiteral("FC");
        e.lineas[0].numero = QStringLiteral("A-9");
        e.lineas[0].codprov = QStringLiteral("P1");
        const int id_e = guardar_comprobante(c, e).id_mov;
        QVERIFY(valor(QStringLiteral("SELECT codprov FROM ren_cxp WHERE id_mov = ?"), {id_e}).isNull());
        e = cargar_movimiento(c, ClaseMovimiento::Egreso, id_e);
        e.lineas[0].tipo_doc = QStringLiteral("FC");
        e.lineas[0].numero = QStringLiteral("A-9");
        modificar_movimiento(c, id_e, e);
        QCOMPARE(texto(QStringLiteral("SELECT numero FROM ren_cxp WHERE id_mov = ?"), {id_e}), QStringLiteral("A-9"));
    }

    // "Actualizar" on an income paid by cheque marks the cheque used in the book of the account it
    // was paid from (a transfer's source account); a plain income has no paying account and marks
    // nothing, not even a cheque of the same number in its own account's book.
    void actualizar_un_ingreso_marca_el_cheque_de_la_cuenta_pagadora()
    {
        registrar_formularios_bancos();
        derechos_de_comprobantes();
        Conexion& c = conexion();
        generar_serie_cheques(c, QStringLiteral("B1"), 201, 203);
        generar_serie_cheques(c, QStringLiteral("B2"), 201, 203);
        Transferencia t = traspaso_b1_b2(QStringLiteral("CH"), QStringLiteral("202"));
        const TransferenciaGuardada par = guardar_transferencia(c, t);
        // the counter, stored with its width before, goes on as the plain number taken
        QCOMPARE(texto(QStringLiteral("SELECT comp_egr FROM enc_cxp WHERE id_mov = ?"), {par.id_egreso}), QStringLiteral("0000000042"));
        QCOMPARE(texto(QStringLiteral("SELECT compegr FROM cy_correlativos")), QStringLiteral("42"));
        const auto usado = [](const QString& cuenta, int numero) {
            return contar(QStringLiteral("SELECT COUNT(*) FROM cb_nro_cheques WHERE id_cb = ? AND numero = ? AND usado <> 0"),
                          {cuenta, numero}) == 1;
        };
        QVERIFY(usado(QStringLiteral("B1"), 202));

        // the transfer's income opened in the voucher form, its cheque number corrected to 203
        traspaso().banco_desde_asiento = 1;
        traspaso().pago_desde_asiento = 1;
        contexto_menu().banco_movimiento = par.id_ingreso;
        contexto_menu().retenciones_documento.assign(1, QVariantMap{});
        auto* f = qobject_cast<FrmIngEgr*>(formulario(QStringLiteral("FrmIngEgr")));
        QVERIFY(f);
        QCOMPARE(f->txtNroDepCh->text(), QStringLiteral("202"));
        f->txtNroDepCh->setText(QStringLiteral("203"));
        guion().esperar_mensaje(QStringLiteral("Proceso Completado"));
        f->guardar_comprobante();
        QCOMPARE(texto(QStringLiteral("SELECT nro_mov FROM enc_cxc WHERE id_mov = ?"), {par.id_ingreso}), QStringLiteral("203"));
        QVERIFY(usado(QStringLiteral("B1"), 203));
        QVERIFY(!usado(QStringLiteral("B2"), 203));
        delete formulario_si_cargado(QStringLiteral("FrmIngEgr"));

        // an income voucher of its own (no paying account) changes no cheque row
        Comprobante v = ingreso(40);
        v.cuenta = QStringLiteral("B2");
        v.forma = QStringLiteral("CH");
        v.numero = QStringLiteral("201");
        const int id = guardar_comprobante(c, v).id_mov;
        v.lineas[0].monto = 60;
        modificar_movimiento(c, id, v);
        QCOMPARE_MONTO(numero(QStringLiteral("SELECT SUM(monto) FROM ren_cxc WHERE id_mov = ?"), {id}), 60);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM cb_nro_cheques WHERE usado <> 0")), 2);
        traspaso().banco_desde_asiento = 0;
        traspaso().pago_desde_asiento = 0;
        contexto_menu().banco_movimiento = 0;
    }

    // The cheque of a new expense to another payee pays the name typed in the voucher; a reprint
    // pays the payee's registered name.
    void cheque_de_otro_beneficiario_al_guardar_y_al_reimprimir()
    {
        registrar_formularios_bancos();
        derechos_de_comprobantes();
        sql(QStringLiteral("DELETE FROM beneficiarios WHERE benef_id = 8"));
        insertar(QStringLiteral("beneficiarios"), {{"benef_id", 8}, {"benef_descrip", "SERVICIOS REGISTRADOS CA"}});
        sql(QStringLiteral("UPDATE cuentas_bancarias SET pos_monto_ch_x = 150, pos_monto_ch_y = 10, pos_benef_ch_x = 20, "
                           "pos_benef_ch_y = 25, pos_monto_ch_lt_x = 20, pos_monto_ch_lt_y = 32, pos_numero_ch_x = 20, "
                           "pos_numero_ch_y = 125, pos_cta_ch_x = 12, pos_cta_ch_y = 140, pos_descrip_ch_x = 45, "
                           "pos_descrip_ch_y = 140, pos_descrip_monto_ch_x = 200, pos_descrip_monto_ch_y = 140, "
                           "pos_lineas = 5, pos_total_importe_ch_x = 200, pos_total_importe_ch_y = 185, lineas = 0, "
                           "debe_haber = 0, proveedor = -1, pos_pagado_x = 20, pos_pagado_y = 95 WHERE codigo = 'B1'"));
        QPrinter& impresora = impresora_actual();
        impresora.setOutputFormat(QPrinter::PdfFormat);
        const QString al_guardar = carpeta_temporal() + QStringLiteral("/cheque_otro.pdf");
        impresora.setOutputFileName(al_guardar);

        auto* f = abrir_egreso_nuevo(0);
        QVERIFY(f);
        f->chkDTPFecha->setChecked(true);
        f->DTPFecha->setDate(kDia);
        f->cmbFp->setCurrentText(QStringLiteral("CH"));
        f->txtNroDepCh->setText(QStringLiteral("501"));
        f->txtconcepto->setText(QStringLiteral("pago de vigilancia"));
        f->cmbClasificacion->setCurrentIndex(3);
        f->txtcodBenef->setText(QStringLiteral("8"));
        f->txtDescBenef->setText(QStringLiteral("Juan Rojas"));
        f->txtCodigo->setText(QStringLiteral("5.1.01"));
        f->txtDescrip->setText(QStringLiteral("vigilancia"));
        f->txtDebe->setText(QStringLiteral("75"));
        f->cmdaddl->click();
        QCOMPARE(f->Lista->topLevelItemCount(), 1);
        guion()
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma el egreso"))
            .responder_pregunta(Respuesta::No, QStringLiteral("¿Confirma Generar IGTF al movimiento?"))
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea imprimir comprobante de egreso?"))
            .responder_impresora(true);
        f->guardar_comprobante();
        guion().verificar();
        delete formulario_si_cargado(QStringLiteral("FrmIngEgr"));
        const int id = valor(QStringLiteral("SELECT id_mov FROM enc_cxp WHERE tipo_mov = 'CH' AND nro_mov = '501'")).toInt();
        QVERIFY(id > 0);
        const QString guardado = ventas::texto_pdf(al_guardar);
        QVERIFY2(!guardado.isEmpty(), "pdftotext (poppler-utils) could not read the printout");
        QVERIFY2(guardado.contains(QStringLiteral("8 Juan Rojas")), qPrintable(guardado));
        QVERIFY2(!guardado.contains(QStringLiteral("REGISTRADOS")), qPrintable(guardado));

        // the stored voucher reprinted
        const QString reimpreso = carpeta_temporal() + QStringLiteral("/cheque_otro_reimpreso.pdf");
        impresora.setOutputFileName(reimpreso);
        f = abrir_egreso_guardado(id);
        QVERIFY(f);
        QCOMPARE(f->txtDescBenef->text(), QStringLiteral("Juan Rojas"));
        const auto impresos = [] {
            return contar(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = 'imprimió Egreso de cuenta B1'"));
        };
        const int antes = impresos();
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea Re-Imprimir el Documento?")).responder_impresora(true);
        f->reimprimir_comprobante();
        guion().verificar();
        QCOMPARE(impresos(), antes + 1);
        const QString otra_vez = ventas::texto_pdf(reimpreso);
        QVERIFY2(otra_vez.contains(QStringLiteral("8 SERVICIOS REGISTRADOS CA")), qPrintable(otra_vez));
        QVERIFY2(otra_vez.contains(QStringLiteral("JUAN ROJAS")), qPrintable(otra_vez));  // the payee on the cheque
        // a supplier without a record is paid under its record's empty name: the code alone
        f->cmbClasificacion->setCurrentIndex(1);
        f->txtcodBenef->setText(QStringLiteral("PX9"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea Re-Imprimir el Documento?")).responder_impresora(true);
        f->reimprimir_comprobante();
        guion().verificar();
        const QString sin_registro = ventas::texto_pdf(reimpreso);
        QVERIFY2(sin_registro.contains(QStringLiteral("PX9")), qPrintable(sin_registro));
        QVERIFY2(!sin_registro.contains(QStringLiteral("PX9 Juan Rojas")), qPrintable(sin_registro));
        delete formulario_si_cargado(QStringLiteral("FrmIngEgr"));
        impresora.setOutputFileName(QString());
        traspaso().pago_desde_asiento = 0;
        traspaso().banco_cuenta.clear();
        contexto_menu().banco_movimiento = 0;
    }

    void transferencia_con_tarjeta_y_reemplazo()
    {
        Conexion& c = conexion();
        generar_serie_cheques(c, QStringLiteral("B1"), 500, 501);
        Transferencia t;
        t.cuenta_origen = QStringLiteral("B1");
        t.cuenta_destino = QStringLiteral("B2");
        t.fecha = kDia;
        t.forma = QStringLiteral("TC");
        t.numero = QStringLiteral("500");
        t.concepto = QStringLiteral("cobro con tarjeta");
        t.beneficiario = QStringLiteral("CLIENTE UNO");
        t.tipo_benef = 0;
        t.clave_benef = QStringLiteral("V 123");
        t.monto = 1160;
        t.generar_igtf = true;
        const TransferenciaGuardada par = guardar_transferencia(c, t);
        QCOMPARE(valor(QStringLiteral("SELECT id_mov_be FROM enc_cxc WHERE id_mov = ?"), {par.id_ingreso}).toInt(), par.id_egreso);
        QCOMPARE(valor(QStringLiteral("SELECT id_mov_bi FROM enc_cxp WHERE id_mov = ?"), {par.id_egreso}).toInt(), par.id_ingreso);
        QCOMPARE(texto(QStringLiteral("SELECT banco_egr FROM enc_cxc WHERE id_mov = ?"), {par.id_ingreso}), QStringLiteral("B1"));
        QCOMPARE(texto(QStringLiteral("SELECT cc_mov FROM ren_cxp WHERE id_mov = ?"), {par.id_egreso}), QStringLiteral("1.1.02.02"));
        // income: the amount booked against the paying account, less 3 % card commission and the
        // 1 % ISLR on the amount without IVA
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT descripcion, monto, cc_mov FROM ren_cxc WHERE id_mov = ? ORDER BY id_registro"), {par.id_ingreso});
        QCOMPARE(rs.texto(QStringLiteral("cc_mov")), QStringLiteral("1.1.02.01"));
        QCOMPARE_MONTO(rs.doble(QStringLiteral("monto")), 1160);
        rs.siguiente();
        QCOMPARE(rs.texto(QStringLiteral("descripcion")), QStringLiteral("Comisión % TC del día 10/03/2026"));
        QCOMPARE_MONTO(rs.doble(QStringLiteral("monto")), -34.8);
        QCOMPARE(rs.texto(QStringLiteral("cc_mov")), QStringLiteral("6.1.11"));
        rs.siguiente();
        QVERIFY(rs.texto(QStringLiteral("descripcion")).startsWith(QStringLiteral("Comisión ISLR % TC del día")));
        QVERIFY(rs.doble(QStringLiteral("monto")) < 0);
        QCOMPARE(rs.texto(QStringLiteral("cc_mov")), QStringLiteral("1.1.05"));
        rs.cerrar();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxp WHERE tipo_mov = 'TF' AND id_igtf = ?"), {par.id_egreso}), 1);

        // rewriting: the old pair and its IGTF go, a new linked pair is written
        t.forma = QStringLiteral("CH");
        t.monto = 200;
        const TransferenciaGuardada nuevo = guardar_transferencia(c, t, par.id_egreso);
        // (the freed ids may be taken again: what counts is that one pair and one IGTF remain)
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxp")), 2);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxp WHERE tipo_mov = 'TF' AND id_igtf = ?"), {nuevo.id_egreso}), 1);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxc")), 1);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ren_cxc")), 1);
        QCOMPARE(nuevo.comprobante, QStringLiteral("0000000042"));
        QVERIFY(listar_cheques(c, QStringLiteral("B1"), true)[0].usado);
        int id_ingreso = 0;
        const std::optional<Transferencia> leida = cargar_transferencia(c, nuevo.id_egreso, &id_ingreso);
        QVERIFY(leida);
        QCOMPARE(id_ingreso, nuevo.id_ingreso);
        QCOMPARE(leida->cuenta_destino, QStringLiteral("B2"));
        QCOMPARE_MONTO(leida->monto, 200);
        QCOMPARE(leida->clave_benef, QStringLiteral("V 123"));
        // an expense that no income names as its other side, or one without lines, is no transfer
        const int suelto = guardar_comprobante(c, egreso(QStringLiteral("DP"), QStringLiteral("71"), 10)).id_mov;
        QVERIFY(!cargar_transferencia(c, suelto));
        QVERIFY(!cargar_transferencia(c, 9999));

        // a transfer that fails half-way leaves the stored pair as it was
        Transferencia malo = t;
        malo.clave_benef = QStringLiteral("x");
        malo.tipo_benef = 2;  // a worker key must be a number
        QVERIFY_THROWS_EXCEPTION(ErrorBD, guardar_transferencia(c, malo, nuevo.id_egreso));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxp WHERE id_mov = ?"), {nuevo.id_egreso}), 1);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxc WHERE id_mov = ?"), {nuevo.id_ingreso}), 1);
    }

    void cheque_y_comprobante_en_pdf()
    {
        Conexion& c = conexion();
        empresa().empresa_razon_social = QStringLiteral("Comercial Morvel");
        sql(QStringLiteral("UPDATE cuentas_bancarias SET pos_monto_ch_x = 150, pos_monto_ch_y = 10, pos_benef_ch_x = 20, "
                           "pos_benef_ch_y = 25, pos_monto_ch_lt_x = 20, pos_monto_ch_lt_y = 32, pos_lugar_ch_x = 20, "
                           "pos_lugar_ch_y = 45, pos_dia_mes_ch_x = 60, pos_dia_mes_ch_y = 45, pos_ano_ch_x = 100, "
                           "pos_ano_ch_y = 45, pos_numero_ch_x = 20, pos_numero_ch_y = 125, pos_banco_ch_x = 70, "
                           "pos_banco_ch_y = 125, pos_cta_end_x = 150, pos_cta_end_y = 60, pos_comp_ch_x = 160, "
                           "pos_comp_ch_y = 90, pos_cta_ch_x = 12, pos_cta_ch_y = 140, pos_descrip_ch_x = 45, "
                           "pos_descrip_ch_y = 140, pos_descrip_monto_ch_x = 200, pos_descrip_monto_ch_y = 140, "
                           "pos_lineas = 5, pos_total_importe_ch_x = 200, pos_total_importe_ch_y = 185, lineas = -1, "
                           "debe_haber = 0, proveedor = -1, pos_pagado_x = 20, pos_pagado_y = 95 WHERE codigo = 'B1'"));
        Comprobante v = egreso(QStringLiteral("CH"), QStringLiteral("7001"), 1234.5);
        v.lineas[0].descripcion = QStringLiteral("Pago de la factura de mantenimiento preventivo de los equipos de aire "
                                                 "acondicionado del mes de marzo");
        const ComprobanteGuardado g = guardar_comprobante(c, v);
        DatosCheque d;
        d.cuenta = QStringLiteral("B1");
        d.monto = 1234.5;
        d.beneficiario = QStringLiteral("Proveedor Uno");
        d.fecha = kDia;
        d.id_mov = g.id_mov;
        d.numero = QStringLiteral("7001");
        d.texto_cuenta = QStringLiteral("Banco Uno");
        d.comprobante = g.comprobante;
        d.no_endosable = true;
        d.codigo_benef = QStringLiteral("P1");
        d.pagado_a = QStringLiteral("PROVEEDOR UNO");
        const QString ruta = carpeta_temporal() + QStringLiteral("/cheque.pdf");
        {
            QPdfWriter pdf(ruta);
            QVERIFY(imprimir_cheque_comprobante(pdf, d));
        }
        const QString texto = ventas::texto_pdf(ruta);
        QVERIFY2(!texto.isEmpty(), "pdftotext (poppler-utils) could not read the printout");
        for (const QString& t : {QStringLiteral("*** 1.234,50 ***"), QStringLiteral("PROVEEDOR UNO"), QStringLiteral("MARZO"),
                                 QStringLiteral("7001"), QStringLiteral("BANCO UNO"), QStringLiteral("NO ENDOSABLE"),
                                 QStringLiteral("EGRESO NRO."), QStringLiteral("00000042"), QStringLiteral("5.1.01"),
                                 QStringLiteral("MANTENIMIENTO"), QStringLiteral("TOTAL PAGO:"), QStringLiteral("P1 PROVEEDOR UNO"),
                                 QStringLiteral("RECIBÍ CONFORME"), QStringLiteral("MIL DOSCIENTOS")})
            QVERIFY2(texto.contains(t), qPrintable(t + QStringLiteral(" en:\n") + texto));
        // an account without a layout prints nothing
        d.cuenta = QStringLiteral("NO-HAY");
        QPdfWriter vacio(carpeta_temporal() + QStringLiteral("/vacio.pdf"));
        QVERIFY(!imprimir_cheque_comprobante(vacio, d));

        // on the document printer, once for each copy its settings ask for, each a job of its own
        d.cuenta = QStringLiteral("B1");
        QPrinter& impresora = impresora_actual();
        const QString copia = carpeta_temporal() + QStringLiteral("/copias.pdf");
        impresora.setOutputFormat(QPrinter::PdfFormat);
        impresora.setOutputFileName(copia);
        impresora.setCopyCount(3);
        QCOMPARE(imprimir_cheque_comprobante(d), 3);
        QCOMPARE(impresora.copyCount(), 3);
        QVERIFY(ventas::texto_pdf(copia).contains(QStringLiteral("PROVEEDOR UNO")));
        QCOMPARE(ventas::texto_pdf(copia).count(QStringLiteral("RECIBÍ CONFORME")), 1);
        impresora.setCopyCount(1);
        impresora.setOutputFileName(QString());
    }

    void descripciones_largas_del_comprobante()
    {
        QCOMPARE(partir_descripcion_cheque(QString(44, QLatin1Char('a'))), QStringList{QString(44, QLatin1Char('A'))});
        const QStringList sin_blancos = partir_descripcion_cheque(QString(100, QLatin1Char('x')));
        QCOMPARE(sin_blancos.size(), 3);
        QCOMPARE(sin_blancos[2].size(), 10);
        const QString con_blancos = QStringLiteral("uno dos tres cuatro cinco seis siete ocho nueve diez once doce trece "
                                                   "catorce quince dieciseis diecisiete");
        const QStringList partes = partir_descripcion_cheque(con_blancos);
        QCOMPARE(partes.size(), 3);
        for (const QString& p : partes)
            QVERIFY(p.size() <= 45);
        // the pieces in upper case too
        QCOMPARE(partes.join(QString()).remove(QLatin1Char(' ')), con_blancos.toUpper().remove(QLatin1Char(' ')));
    }

    void comprobante_imprimible()
    {
        Conexion& c = conexion();
        Comprobante v = egreso(QStringLiteral("DP"), QStringLiteral("321"), 40);
        for (int i = 0; i < 13; ++i)
            v.lineas.push_back(linea(QStringLiteral("5.1.02"), QStringLiteral("Renglón %1").arg(i), 10));
        v.observacion = QStringLiteral("Nota interna");
        empresa().empresa_correlativo = -1;
        const ComprobanteGuardado g = guardar_comprobante(c, v);
        Hoja h;
        OpcionesComprobante o;
        o.observacion = true;
        armar_comprobante_banco(h, 2, g.id_mov, o);
        QCOMPARE(h.texto(1, 6), QStringLiteral("Comprobante de Egreso Nro ") + g.comprobante);
        QCOMPARE(h.texto(2, 7), QStringLiteral("PROVEEDOR UNO"));
        QCOMPARE(h.texto(8, 7), QStringLiteral("10/03/2026"));
        QCOMPARE(h.texto(2, 8), QStringLiteral("DP 321"));
        QCOMPARE(h.texto(2, 9), QStringLiteral("B1"));
        QCOMPARE(h.texto(2, 10), QStringLiteral("Nota interna / PAGO DE SERVICIOS"));
        QCOMPARE(h.texto(1, 13), QStringLiteral("5.1.01"));
        // fourteen lines and the total push the signature boxes down four rows
        QCOMPARE(h.texto(6, 27), QStringLiteral("Total a pagar:"));
        QCOMPARE(h.numero(8, 27), 170.0);
        QCOMPARE(h.texto(1, 29), QStringLiteral("REALIZADO POR"));
        QCOMPARE(h.filas(), 32);
        // the income voucher with the received-by block
        const ComprobanteGuardado i = guardar_comprobante(c, ingreso(75));
        o = OpcionesComprobante{};
        o.detalles = true;
        armar_comprobante_banco(h, 1, i.id_mov, o);
        QCOMPARE(h.texto(1, 6), QStringLiteral("Comprobante de Ingreso Nro 46"));
        QCOMPARE(h.numero(8, 14), 75.0);
        QCOMPARE(h.texto(1, 28), QStringLiteral("Recibí Conforme"));
        QCOMPARE(h.texto(3, 29), QStringLiteral("CÉDULA"));

        // the form opened by name builds the same voucher
        registrar_formularios_bancos();
        traspaso().busqueda_tipo = 1;
        contexto_menu().banco_movimiento = i.id_mov;
        auto* f = qobject_cast<FrmCIngEgr*>(formulario(QStringLiteral("FrmCIngEgr")));
        QVERIFY(f);
        QCOMPARE(f->hoja().texto(1, 6), QStringLiteral("Comprobante de Ingreso Nro 46"));
        QCOMPARE(traspaso().documento_cliente, QStringLiteral("123"));
        // "Imprimir" and "Salir" only; the preview's footer carries the pages without the user
        QVERIFY(f->cmbExcel->isHidden());
        registrar_formularios_impresion();
        empresa().pie_con_fecha_usuario = -1;
        short pie = -1;
        guion().responder_modal(
            [&pie](QDialog&) {
                pie = empresa().pie_con_fecha_usuario;
                return int(QDialog::Rejected);
            },
            QStringLiteral("FrmVistaPrevia"));
        f->cmdImprimir->click();
        guion().verificar();
        QCOMPARE(pie, short(0));
        QCOMPARE(empresa().pie_con_fecha_usuario, short(-1));
        delete f;
    }

    void formularios_de_transferencia_y_chequera()
    {
        registrar_formularios_bancos();
        sql(QStringLiteral("DELETE FROM permisologia WHERE men_id IN ('02.001', '02.002')"));
        sesion().usuario_tipo_codigo = QStringLiteral("V;000000000");
        for (const char* menu : {"02.001", "02.002"})
            insertar(QStringLiteral("permisologia"), {{"men_id", menu}, {"tipo", "V"}, {"codigo", "000000000"}, {"lectura", 0},
                                                      {"incluir", -1}, {"modificar", -1}, {"eliminar", -1}});
        // cheque books of the account the account record hands over
        traspaso().banco_cuenta = QStringLiteral("B1");
        menu_codigo_actual() = QStringLiteral("02.001");
        auto* ch = qobject_cast<FrmNroCheques*>(formulario(QStringLiteral("FrmNroCheques")));
        QVERIFY(ch);
        ch->txtdesde->setText(QStringLiteral("201"));
        ch->txtHasta->setText(QStringLiteral("203"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("desde 201 al 203"));
        ch->generar();
        QCOMPARE(ch->Lista->topLevelItemCount(), 3);
        QCOMPARE(ch->Lista->topLevelItem(0)->text(1), QStringLiteral("No"));
        // a first number above the last stores nothing and says nothing; the list is shown again
        // and the series' audit row written
        ch->txtdesde->setText(QStringLiteral("210"));
        ch->txtHasta->setText(QStringLiteral("205"));
        ch->Lista->clear();
        const auto series = [] { return contar(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = 'Generó Chequeras B1 B1'")); };
        const int antes = series();
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("desde 210 al 205"));
        ch->generar();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM cb_nro_cheques")), 3);
        QCOMPARE(ch->Lista->topLevelItemCount(), 3);
        QCOMPARE(series(), antes + 1);
        delete ch;

        // a new transfer from the menu, paid by cheque 202
        contexto_menu().banco_modo = 0;
        contexto_menu().banco_movimiento = 0;
        contexto_menu().retenciones_documento.assign(1, QVariantMap{});
        traspaso().banco_cuenta.clear();
        auto* t = qobject_cast<FrmTransferencia*>(formulario(QStringLiteral("FrmTransferencia")));
        QVERIFY(t);
        QCOMPARE(t->cmbFp->findText(QStringLiteral("TF")), -1);
        t->cmbBancoE->setCurrentIndex(t->cmbBancoEID->findText(QStringLiteral("B1")));
        t->cmbBancoI->setCurrentIndex(t->cmbBancoIID->findText(QStringLiteral("CJ")));
        t->chkDTPFecha->setChecked(true);
        t->DTPFecha->setDate(kDia);
        t->cmbFp->setCurrentText(QStringLiteral("CH"));
        t->show();
        QFocusEvent fuera_fp(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(t->cmbFp, &fuera_fp);
        QCOMPARE(t->txtNroDepCh->text(), QStringLiteral("00000201"));  // the account's lowest free cheque
        t->txtNroDepCh->setText(QStringLiteral("202"));
        t->txtMonto->setText(QStringLiteral("1.500,00"));
        t->txtconcepto->setText(QStringLiteral("fondo de caja"));
        t->cmbClasificacion->setCurrentIndex(3);
        t->txtcodBenef->setText(QStringLiteral("1"));
        t->txtDescBenef->setText(QStringLiteral("EMPRESA"));
        // not on or before the last accounting close
        sql(QStringLiteral("INSERT INTO enc_asiento (as_id, as_fecha, as_modulo, as_cierre, as_plantilla) "
                           "VALUES (7101, '2026-03-10', 'Contabilidad', -1, 0)"));
        guion().esperar_mensaje(QStringLiteral("No se Puede(n) incluir Registro(s) o Modificar menores a la Fecha "));
        t->cmdAdd->click();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxc WHERE banco = 'CJ' AND banco_egr = 'B1'")), 0);
        sql(QStringLiteral("DELETE FROM enc_asiento WHERE as_id = 7101"));
        guion()
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma el egreso del banco"))
            .responder_pregunta(Respuesta::No, QStringLiteral("IGTF"))
            .responder_pregunta(Respuesta::No, QStringLiteral("¿Desea imprimir comprobante de egreso?"));
        t->cmdAdd->click();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxc WHERE banco = 'CJ' AND banco_egr = 'B1'")), 1);
        const int id_egreso = valor(QStringLiteral("SELECT id_mov FROM enc_cxp WHERE banco = 'B1' AND banco_ing = 'CJ'")).toInt();
        QVERIFY(id_egreso > 0);
        QCOMPARE_MONTO(numero(QStringLiteral("SELECT SUM(monto) FROM ren_cxp WHERE id_mov = ?"), {id_egreso}), 1500);
        QCOMPARE(texto(QStringLiteral("SELECT comp_egr FROM enc_cxp WHERE id_mov = ?"), {id_egreso}), QStringLiteral("0000000042"));
        QCOMPARE(texto(QStringLiteral("SELECT beneficiario2 FROM enc_cxp WHERE id_mov = ?"), {id_egreso}), QStringLiteral("0"));
        QVERIFY(listar_cheques(conexion(), QStringLiteral("B1"), false).size() == 2);
        delete formulario_si_cargado(QStringLiteral("FrmTransferencia"));

        // the stored transfer opened again shows its values
        contexto_menu().banco_modo = id_egreso;
        t = qobject_cast<FrmTransferencia*>(formulario(QStringLiteral("FrmTransferencia")));
        QCOMPARE(t->cmbBancoIID->currentText(), QStringLiteral("CJ"));
        QCOMPARE(t->txtNroDepCh->text(), QStringLiteral("202"));
        QCOMPARE(t->txtconcepto->text(), QStringLiteral("FONDO DE CAJA"));
        // its beneficiary changed on both movements, with no audit row of its own: the caption
        // runs the search, whose answer names the code
        registrar_formulario(QStringLiteral("FrmBusAsi"), [] {
            auto* d = new QDialog;
            d->setObjectName(QStringLiteral("FrmBusAsi"));
            return d;
        });
        const auto elige = [](const char* letra, const char* codigo) {
            return [letra, codigo](QDialog&) {
                traspaso().busqueda_valor2 = QString::fromLatin1(letra);
                traspaso().busqueda_codigo = QString::fromLatin1(codigo);
                return int(QDialog::Accepted);
            };
        };
        // a search closed without a choice empties the code: asked, then refused, nothing stored
        t->cmbClasificacion->setCurrentIndex(1);
        t->txtcodBenef->setText(QStringLiteral("P1"));
        t->txtDescBenef->setText(QStringLiteral("OTRO NOMBRE"));
        guion()
            .responder_modal(elige("", ""), QStringLiteral("FrmBusAsi"))
            .responder_pregunta(Respuesta::Si, QStringLiteral("Confirma actualizar el beneficiario?"))
            .esperar_mensaje(QStringLiteral("Debe especificar un beneficiario"));
        t->cambiar_beneficiario();
        QVERIFY(t->txtcodBenef->text().isEmpty());
        QCOMPARE(texto(QStringLiteral("SELECT beneficiario FROM enc_cxp WHERE id_mov = ?"), {id_egreso}), QStringLiteral("EMPRESA"));
        guion()
            .responder_modal(elige("", "P1"), QStringLiteral("FrmBusAsi"))
            .responder_pregunta(Respuesta::Si, QStringLiteral("Confirma actualizar el beneficiario?"))
            .esperar_mensaje(QStringLiteral("Proceso realizado con éxito!!!"));
        t->cambiar_beneficiario();
        QCOMPARE(t->txtDescBenef->text(), QStringLiteral("PROVEEDOR UNO"));
        QCOMPARE(texto(QStringLiteral("SELECT codprov FROM enc_cxp WHERE id_mov = ?"), {id_egreso}), QStringLiteral("P1"));
        QCOMPARE(texto(QStringLiteral("SELECT beneficiario FROM enc_cxc WHERE id_mov_be = ?"), {id_egreso}), QStringLiteral("PROVEEDOR UNO"));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Cambió el beneficiario%'")), 0);
        // the change tests no right: a read-only user makes it too
        sql(QStringLiteral("UPDATE permisologia SET lectura = -1 WHERE men_id = '02.002'"));
        t->cmbClasificacion->setCurrentIndex(0);
        t->txtcodBenef->clear();
        guion()
            .responder_modal(elige("V", "123"), QStringLiteral("FrmBusAsi"))
            .responder_pregunta(Respuesta::Si, QStringLiteral("Confirma actualizar el beneficiario?"))
            .esperar_mensaje(QStringLiteral("Proceso realizado con éxito!!!"));
        t->cambiar_beneficiario();
        QCOMPARE(texto(QStringLiteral("SELECT CONCAT(tipo, '|', codcli, '|', codprov, '|', beneficiario) FROM enc_cxp WHERE id_mov = ?"),
                       {id_egreso}),
                 QStringLiteral("V|123||CLIENTE UNO"));
        QCOMPARE(texto(QStringLiteral("SELECT codcli FROM enc_cxc WHERE id_mov_be = ?"), {id_egreso}), QStringLiteral("123"));
        sql(QStringLiteral("UPDATE permisologia SET lectura = 0 WHERE men_id = '02.002'"));
        delete t;
        // a new transfer has nothing to change
        contexto_menu().banco_modo = 0;
        t = qobject_cast<FrmTransferencia*>(formulario(QStringLiteral("FrmTransferencia")));
        guion().esperar_mensaje(QStringLiteral("No hay información que actualizar"));
        t->cambiar_beneficiario();
        delete t;
    }

    void teclado_estado_y_auditoria_del_formulario()
    {
        registrar_formularios_bancos();
        derechos_de_comprobantes();
        vaciar({QStringLiteral("trab_auditoria")});
        // a line prepared by the opener, then the form as a user fills it
        ContextoMenu& m = contexto_menu();
        auto* f = abrir_egreso_nuevo(0);
        QVERIFY(f);
        QVERIFY(!f->Toolbar1->findChild<QAction*>(QStringLiteral("imp"))->isEnabled());
        QVERIFY(f->cmbBancoE->isEnabled());
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = 'Entró Egreso de cuenta B1'")), 1);
        delete f;
        m.retenciones_documento = {QVariantMap{{QStringLiteral("cuenta"), QStringLiteral("2.1.01")},
                                               {QStringLiteral("descripcion"), QStringLiteral("Pago de factura")},
                                               {QStringLiteral("monto"), 75.0}},
                                   QVariantMap{}};
        traspaso().banco_desde_asiento = 0;
        menu_codigo_actual() = QStringLiteral("05.001");  // the opener's
        f = qobject_cast<FrmIngEgr*>(formulario(QStringLiteral("FrmIngEgr")));
        QVERIFY(f);
        QCOMPARE(f->Lista->topLevelItemCount(), 1);
        QCOMPARE(f->Lista->topLevelItem(0)->text(3), QStringLiteral("0"));
        QCOMPARE(f->Lista->topLevelItem(0)->text(4), QStringLiteral("0"));
        // the rights are those of the vouchers' menu whoever opened the form; the opener's
        // menu is back once the form has closed
        QEvent activar(QEvent::WindowActivate);
        QCoreApplication::sendEvent(f, &activar);
        QCOMPARE(menu_codigo_actual(), QStringLiteral("02.001"));

        // Enter moves on from a field; in the amount of the line it does not add the line
        f->show();
        f->txtconcepto->setFocus();
        f->txtconcepto->setText(QStringLiteral("pago de luz"));
        QTest::keyClick(f->txtconcepto, Qt::Key_Return);
        QVERIFY(f->focusWidget() != f->txtconcepto);
        f->txtDescrip->setText(QStringLiteral("luz"));
        f->txtDebe->setFocus();
        f->txtDebe->setText(QStringLiteral("25"));
        QTest::keyClick(f->txtDebe, Qt::Key_Return);
        QVERIFY(f->focusWidget() != f->txtDebe);
        QCOMPARE(f->Lista->topLevelItemCount(), 1);
        f->cmdaddl->click();
        QCOMPARE(f->Lista->topLevelItemCount(), 2);

        // the saved expense writes its own audit row and the voucher's
        f->chkDTPFecha->setChecked(true);
        f->DTPFecha->setDate(kDia);
        f->cmbFp->setCurrentText(QStringLiteral("DP"));
        f->txtNroDepCh->setText(QStringLiteral("7788"));
        f->cmbClasificacion->setCurrentIndex(1);
        f->txtcodBenef->setText(QStringLiteral("P1"));
        f->txtDescBenef->setText(QStringLiteral("PROVEEDOR UNO"));
        guion()
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma el egreso"))
            .responder_pregunta(Respuesta::No, QStringLiteral("¿Confirma Generar IGTF al movimiento?"))
            .responder_pregunta(Respuesta::No, QStringLiteral("¿Desea imprimir comprobante de egreso?"));
        f->guardar_comprobante();
        guion().verificar();
        QCOMPARE(menu_codigo_actual(), QStringLiteral("05.001"));
        delete formulario_si_cargado(QStringLiteral("FrmIngEgr"));
        const int id = static_cast<int>(m.banco_movimiento);
        QVERIFY(id > 0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = "
                                       "'Registró Egreso de cuenta B1fecha 10/03/2026 monto 100,00'")),
                 1);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE "
                                       "'Registró Egreso de cuenta B1Con forma de pago DP Nro dep/cheque 7788 %'")),
                 1);

        // the stored movement: reprint on, its account locked, its journal entry shown; the
        // works it is charged to, finished since, stays its works
        sql(QStringLiteral("DELETE FROM obras WHERE obr_id = 951"));
        sql(QStringLiteral("INSERT INTO obras (obr_id, obr_des, obr_obs, obr_ff) VALUES (951, 'Galpón Cerrado', '', ?)"), {kDia});
        sql(QStringLiteral("UPDATE enc_cxp SET nro_asi = ' 125 ', id_obr = 951 WHERE id_mov = ?"), {id});
        f = abrir_egreso_guardado(id);
        QVERIFY(f);
        QCOMPARE(f->comprobante().id_obra, 951);
        QVERIFY(f->cmbObras->currentText().startsWith(QStringLiteral("Galpón Cerrado")));
        QVERIFY(f->Toolbar1->findChild<QAction*>(QStringLiteral("imp"))->isEnabled());
        QVERIFY(!f->cmbBancoE->isEnabled());
        QCOMPARE(f->findChild<QLabel*>(QStringLiteral("lblCC"))->text(), QStringLiteral("Comprobante # 125"));
        delete formulario_si_cargado(QStringLiteral("FrmIngEgr"));
        traspaso().pago_desde_asiento = 0;
        m.banco_movimiento = 0;
    }

    void observacion_y_segundo_beneficiario_de_una_transferencia()
    {
        transferencia_nueva_del_menu();
        supervisor_de_prueba();
        ContextoMenu& m = contexto_menu();
        // a transfer may be charged to a finished works; a new voucher lists the open ones only
        sql(QStringLiteral("DELETE FROM obras WHERE obr_id = 952"));
        sql(QStringLiteral("INSERT INTO obras (obr_id, obr_des, obr_obs, obr_ff) VALUES (952, 'Obra Terminada', '', ?)"), {kDia});
        auto* v = abrir_egreso_nuevo(0);
        QVERIFY(v);
        QCOMPARE(v->cmbObras->findText(QStringLiteral("Obra Terminada"), Qt::MatchStartsWith), -1);
        delete v;
        auto* t = qobject_cast<FrmTransferencia*>(formulario(QStringLiteral("FrmTransferencia")));
        QVERIFY(t);
        QVERIFY(t->cmbObras->findText(QStringLiteral("Obra Terminada"), Qt::MatchStartsWith) > 0);
        menu_codigo_actual() = QStringLiteral("04.008");
        QEvent activar(QEvent::WindowActivate);
        QCoreApplication::sendEvent(t, &activar);
        QCOMPARE(menu_codigo_actual(), QStringLiteral("02.002"));
        t->cmbBancoE->setCurrentIndex(t->cmbBancoEID->findText(QStringLiteral("B1")));
        t->cmbBancoI->setCurrentIndex(t->cmbBancoIID->findText(QStringLiteral("B2")));
        t->chkDTPFecha->setChecked(true);
        t->DTPFecha->setDate(kDia);
        t->cmbFp->setCurrentText(QStringLiteral("DP"));
        t->txtNroDepCh->setText(QStringLiteral("4455"));
        t->txtMonto->setText(QStringLiteral("300"));
        t->txtconcepto->setText(QStringLiteral("fondo"));
        t->cmbClasificacion->setCurrentIndex(3);
        t->txtcodBenef->setText(QStringLiteral("1"));
        t->txtDescBenef->setText(QStringLiteral("EMPRESA"));
        // the concept's caption, after a supervisor key, edits the observation and the second payee
        guion().responder_clave(QStringLiteral("4321")).responder_modal(
            [](QDialog& d) {
                d.findChild<QLineEdit*>(QStringLiteral("txtcodBenef"))->setText(QStringLiteral("1"));
                d.findChild<QLineEdit*>(QStringLiteral("txtDescBenef"))->setText(QStringLiteral("JUAN ROJAS"));
                d.findChild<QLineEdit*>(QStringLiteral("txtconcepto"))->setText(QStringLiteral("Entregado a Juan"));
                return int(QDialog::Accepted);
            },
            QStringLiteral("FrmIConf"));
        auto* concepto = t->findChild<EtiquetaAccion*>(QStringLiteral("Label7"));
        QVERIFY(concepto);
        emit concepto->clicked();
        guion().verificar();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE "
                                       "'Entró a modificar observaciones de Ingresos/Egresos acceso permitido por SUPERVISOR nro mov 0 fondo / EMPRESA'")),
                 1);
        const auto guardar = [&t] {
            guion()
                .responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma el egreso del banco"))
                .responder_pregunta(Respuesta::No, QStringLiteral("IGTF"))
                .responder_pregunta(Respuesta::No, QStringLiteral("¿Desea imprimir comprobante de egreso?"));
            t->cmdAdd->click();
            guion().verificar();
        };
        guardar();
        const auto segundo = [] {
            return texto(QStringLiteral("SELECT CONCAT(id_benef2, '|', beneficiario2, '|', observacion) FROM enc_cxp "
                                        "WHERE banco = 'B1' AND banco_ing = 'B2'"));
        };
        QCOMPARE(segundo(), QStringLiteral("1|JUAN ROJAS|Entregado a Juan"));
        delete formulario_si_cargado(QStringLiteral("FrmTransferencia"));

        // saved again from the ledger, the stored transfer keeps them
        m.banco_modo = valor(QStringLiteral("SELECT id_mov FROM enc_cxp WHERE banco = 'B1' AND banco_ing = 'B2'")).toInt();
        t = qobject_cast<FrmTransferencia*>(formulario(QStringLiteral("FrmTransferencia")));
        QVERIFY(t);
        guardar();
        QCOMPARE(segundo(), QStringLiteral("1|JUAN ROJAS|Entregado a Juan"));
        delete formulario_si_cargado(QStringLiteral("FrmTransferencia"));

        // once its income is posted the transfer shows the entry and is not rewritten
        const int id_egreso = valor(QStringLiteral("SELECT id_mov FROM enc_cxp WHERE banco = 'B1' AND banco_ing = 'B2'")).toInt();
        sql(QStringLiteral("UPDATE enc_cxc SET nro_asi = '77' WHERE id_mov_be = ?"), {id_egreso});
        m.banco_modo = id_egreso;
        t = qobject_cast<FrmTransferencia*>(formulario(QStringLiteral("FrmTransferencia")));
        QVERIFY(t);
        QCOMPARE(t->lblidMov->text(), QStringLiteral("Nro Mov. %1").arg(id_egreso));
        QCOMPARE(t->lblComp->text(), QStringLiteral("Comprobante nro 77"));
        guion().esperar_mensaje(QStringLiteral("Documento contabilizado no puede ser modificado"));
        t->cmdAdd->click();
        QCOMPARE(valor(QStringLiteral("SELECT id_mov FROM enc_cxp WHERE banco = 'B1' AND banco_ing = 'B2'")).toInt(), id_egreso);
        delete formulario_si_cargado(QStringLiteral("FrmTransferencia"));
        m.banco_modo = 0;
    }

    void correcciones_de_un_comprobante_guardado()
    {
        registrar_formularios_bancos();
        derechos_de_comprobantes();
        const int id = guardar_comprobante(conexion(), egreso(QStringLiteral("DP"), QStringLiteral("61"), 90)).id_mov;
        // the real pick list of the masters
        registrar_formulario(QStringLiteral("FrmvMaq"), [] { return new FrmvMaq; });
        // on a voucher not yet stored the number is asked and shown all the same; annulling it runs
        // its checks and stops where its link cannot be read, writing nothing
        {
            FrmIngEgr* nuevo = abrir_egreso_nuevo(0);
            QVERIFY(nuevo);
            guion().responder_entrada(QStringLiteral("0000000123"), QStringLiteral("Introduzca el nro de comprobante"));
            nuevo->corregir_comprobante();
            QCOMPARE(nuevo->txtcompEgr->text(), QStringLiteral("0000000123"));
            const int movimientos = contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxp"));
            guion().esperar_mensaje(texto_sin_registro_actual());
            nuevo->anular_movimiento_banco();
            guion().verificar();
            QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxp")), movimientos);
            delete formulario_si_cargado(QStringLiteral("FrmIngEgr"));
        }
        auto abrir = [&] { return abrir_egreso_guardado(id); };
        FrmIngEgr* f = abrir();
        QVERIFY(f);
        QCOMPARE(f->txtNroDepCh->text(), QStringLiteral("61"));
        QCOMPARE(f->Lista->topLevelItemCount(), 1);

        // the voucher number, as typed
        guion().responder_entrada(QStringLiteral("0000000099"), QStringLiteral("Introduzca el nro de comprobante"));
        f->corregir_comprobante();
        QCOMPARE(texto(QStringLiteral("SELECT comp_egr FROM enc_cxp WHERE id_mov = ?"), {id}), QStringLiteral("0000000099"));
        // the beneficiary: a worker now, the supplier key cleared
        sql(QStringLiteral("DELETE FROM trabajador WHERE id_trabajador = 7"));
        sql(QStringLiteral("INSERT INTO trabajador (id_trabajador, nombre, apellido, venezolano, cedula) "
                           "VALUES (7, 'ANA', 'PEREZ', 'V', '7')"));
        // the caption runs the search of the classification and fills the name from the record
        registrar_formulario(QStringLiteral("FrmBusAsi"), [] {
            auto* d = new QDialog;
            d->setObjectName(QStringLiteral("FrmBusAsi"));
            return d;
        });
        int tipo_busqueda = 0;
        guion()
            .responder_modal(
                [&tipo_busqueda](QDialog&) {
                    tipo_busqueda = traspaso().busqueda_tipo;
                    traspaso().busqueda_codigo = QStringLiteral("7");
                    return int(QDialog::Accepted);
                },
                QStringLiteral("FrmBusAsi"))
            .responder_pregunta(Respuesta::Si, QStringLiteral("beneficiario"))
            .esperar_mensaje(QStringLiteral("Proceso realizado"));
        f->cmbClasificacion->setCurrentIndex(2);
        f->txtcodBenef->clear();
        f->txtDescBenef->setText(QStringLiteral("OTRO"));
        f->corregir_beneficiario();
        QCOMPARE(tipo_busqueda, 10);
        QCOMPARE(f->txtDescBenef->text(), QStringLiteral("ANA PEREZ"));
        QCOMPARE(texto(QStringLiteral("SELECT beneficiario FROM enc_cxp WHERE id_mov = ?"), {id}), QStringLiteral("ANA PEREZ"));
        QCOMPARE(valor(QStringLiteral("SELECT id_trabajador FROM enc_cxp WHERE id_mov = ?"), {id}).toInt(), 7);
        QVERIFY(valor(QStringLiteral("SELECT codprov FROM enc_cxp WHERE id_mov = ?"), {id}).isNull());
        // the observation and second payee, after a supervisor key; they are written by the next save
        supervisor_de_prueba();
        guion().responder_clave(QStringLiteral("4321")).responder_modal(
            [](QDialog& d) {
                d.findChild<QLineEdit*>(QStringLiteral("txtconcepto"))->setText(QStringLiteral("Pagado en taquilla"));
                d.findChild<QLineEdit*>(QStringLiteral("txtDescBenef"))->setText(QStringLiteral("JUAN ROJAS"));
                return int(QDialog::Accepted);
            },
            QStringLiteral("FrmIConf"));
        f->informacion_adicional();
        guion().responder_clave(QStringLiteral("0000")).esperar_mensaje(QStringLiteral("CLAVE NO VÁLIDA"));
        f->informacion_adicional();
        modificar_movimiento(conexion(), id, f->comprobante());
        QCOMPARE(texto(QStringLiteral("SELECT observacion FROM enc_cxp WHERE id_mov = ?"), {id}), QStringLiteral("Pagado en taquilla"));
        QCOMPARE(texto(QStringLiteral("SELECT beneficiario2 FROM enc_cxp WHERE id_mov = ?"), {id}), QStringLiteral("JUAN ROJAS"));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE ?"),
                        {QStringLiteral("%acceso permitido por SUPERVISOR nro mov %1 %").arg(id)}),
                 1);
        // Enter in the dialog's code searches the payees; the form's search kind is put back
        traspaso().busqueda_tipo = 44;
        int tipo_en_dialogo = 0;
        QString codigo_en_dialogo, codigo_tras_abandono = QStringLiteral("sin buscar");
        guion()
            .responder_clave(QStringLiteral("4321"))
            .responder_modal(
                [&](QDialog& d) {
                    auto* caja = d.findChild<QLineEdit*>(QStringLiteral("txtcodBenef"));
                    QTest::keyClick(caja, Qt::Key_Return);
                    codigo_en_dialogo = caja->text();
                    // a search closed without a choice empties the code
                    QTest::keyClick(caja, Qt::Key_F4);
                    codigo_tras_abandono = caja->text();
                    return int(QDialog::Rejected);
                },
                QStringLiteral("FrmIConf"))
            .responder_modal(
                [&tipo_en_dialogo](QDialog&) {
                    tipo_en_dialogo = traspaso().busqueda_tipo;
                    traspaso().busqueda_codigo = QStringLiteral("1");
                    return int(QDialog::Accepted);
                },
                QStringLiteral("FrmBusAsi"))
            .responder_modal([](QDialog&) { return int(QDialog::Rejected); }, QStringLiteral("FrmBusAsi"));
        f->informacion_adicional();
        guion().verificar();
        QCOMPARE(tipo_en_dialogo, 5);
        QCOMPARE(codigo_en_dialogo, QStringLiteral("1"));
        QCOMPARE(codigo_tras_abandono, QString());
        QCOMPARE(traspaso().busqueda_tipo, 44);
        // the account, through the real pick list, which opens on the account the opener handed
        // over; then the form closes, with no audit row of the change
        traspaso().banco_cuenta = QStringLiteral("B1");
        // the list left with "Salir" ends the change without a question
        guion().responder_modal(
            [](QDialog& d) {
                d.findChild<QPushButton*>(QStringLiteral("cmdSalir"))->click();
                return int(QDialog::Rejected);
            },
            QStringLiteral("FrmvMaq"));
        f->corregir_cuenta(true);
        guion().verificar();
        QString mostrada;
        guion()
            .responder_modal(
                [&mostrada](QDialog& d) {
                    auto* combo = d.findChild<QComboBox*>(QStringLiteral("cmbMaquina"));
                    mostrada = combo->currentText().trimmed();
                    for (int i = 0; i < combo->count(); ++i)
                        if (combo->itemText(i).startsWith(QStringLiteral("Banco Dos")))
                            combo->setCurrentIndex(i);
                    d.findChild<QPushButton*>(QStringLiteral("cmdAdd"))->click();
                    return int(QDialog::Accepted);
                },
                QStringLiteral("FrmvMaq"))
            .responder_pregunta(Respuesta::Si, QStringLiteral("Banco Uno por Banco Dos"))
            .esperar_mensaje(QStringLiteral("Proceso realizado"));
        f->corregir_cuenta(true);
        QVERIFY2(mostrada.startsWith(QStringLiteral("Banco Uno")), qPrintable(mostrada));
        QCOMPARE(texto(QStringLiteral("SELECT banco FROM enc_cxp WHERE id_mov = ?"), {id}), QStringLiteral("B2"));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Cambió la cuenta del movimiento%'")), 0);
        delete formulario_si_cargado(QStringLiteral("FrmIngEgr"));

        // a read-only user cannot change the beneficiary; one without the modify right can
        sql(QStringLiteral("UPDATE permisologia SET lectura = -1 WHERE men_id = '02.001'"));
        f = abrir();
        guion().esperar_mensaje(QStringLiteral("No posee los suficientes permisos"));
        f->corregir_beneficiario();
        QCOMPARE(texto(QStringLiteral("SELECT beneficiario FROM enc_cxp WHERE id_mov = ?"), {id}), QStringLiteral("ANA PEREZ"));
        sql(QStringLiteral("UPDATE permisologia SET lectura = 0, modificar = 0 WHERE men_id = '02.001'"));
        sql(QStringLiteral("UPDATE trabajador SET nombre = 'ANITA' WHERE id_trabajador = 7"));
        guion()
            .responder_modal([](QDialog&) { traspaso().busqueda_codigo = QStringLiteral("7"); return int(QDialog::Accepted); },
                             QStringLiteral("FrmBusAsi"))
            .responder_pregunta(Respuesta::Si, QStringLiteral("beneficiario"))
            .esperar_mensaje(QStringLiteral("Proceso realizado"));
        f->corregir_beneficiario();
        QCOMPARE(texto(QStringLiteral("SELECT beneficiario FROM enc_cxp WHERE id_mov = ?"), {id}), QStringLiteral("ANITA PEREZ"));

        // annulling needs the delete right and asks before it writes
        sql(QStringLiteral("UPDATE permisologia SET modificar = -1 WHERE men_id = '02.001'"));
        guion().responder_pregunta(Respuesta::No, QStringLiteral("¿Desea Anular el Registro?"));
        f->anular_movimiento_banco();
        QCOMPARE(texto(QStringLiteral("SELECT status FROM enc_cxp WHERE id_mov = ?"), {id}), QStringLiteral("PENDIENTE"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea Anular el Registro?"));
        f->anular_movimiento_banco();
        QCOMPARE(texto(QStringLiteral("SELECT status FROM enc_cxp WHERE id_mov = ?"), {id}), QStringLiteral("ANULADO"));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Anuló movimiento de egreso%'")), 1);
        delete formulario_si_cargado(QStringLiteral("FrmIngEgr"));
        traspaso().pago_desde_asiento = 0;
        contexto_menu().banco_movimiento = 0;
    }

    void numero_de_cheque_al_salir_de_su_caja()
    {
        registrar_formularios_bancos();
        Conexion& c = conexion();
        generar_serie_cheques(c, QStringLiteral("B1"), 301, 303);
        guardar_comprobante(c, egreso(QStringLiteral("CH"), QStringLiteral("301"), 50));
        auto* f = abrir_egreso_nuevo(0);
        QVERIFY(f);
        f->show();
        auto salir = [&](const QString& numero) {
            f->txtNroDepCh->setText(numero);
            QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
            QCoreApplication::sendEvent(f->txtNroDepCh, &e);
        };
        // leaving the payment form with "CH" proposes the account's lowest free cheque
        const auto salir_fp = [&] {
            QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
            QCoreApplication::sendEvent(f->cmbFp, &e);
        };
        f->cmbFp->setCurrentText(QStringLiteral("CH"));
        QVERIFY(f->txtNroDepCh->text().isEmpty());
        salir_fp();
        QCOMPARE(f->txtNroDepCh->text(), QStringLiteral("302"));
        salir(QStringLiteral("302"));  // free: no box
        guion().esperar_mensaje(QStringLiteral("Debe especificar un número de movimiento"));
        salir(QString());
        guion().esperar_mensaje(QStringLiteral("Ya existe un cheque de número 301"));
        salir(QStringLiteral("301"));
        // the same number on another account, and other payment forms, pass
        f->cmbBancoE->setCurrentIndex(f->cmbBancoEID->findText(QStringLiteral("B2")));
        salir(QStringLiteral("301"));
        f->cmbFp->setCurrentText(QStringLiteral("DP"));
        salir(QString());
        QCOMPARE(guion().cajas().size(), 2);
        delete formulario_si_cargado(QStringLiteral("FrmIngEgr"));

        // every cheque used: "0" is proposed
        sql(QStringLiteral("UPDATE cb_nro_cheques SET usado = -1 WHERE id_cb = 'B1'"));
        f = abrir_egreso_nuevo(0);
        f->show();
        f->cmbBancoE->setCurrentIndex(f->cmbBancoEID->findText(QStringLiteral("B1")));
        f->cmbFp->setCurrentText(QStringLiteral("CH"));
        f->txtNroDepCh->clear();
        salir_fp();
        QCOMPARE(f->txtNroDepCh->text(), QStringLiteral("0"));
        delete formulario_si_cargado(QStringLiteral("FrmIngEgr"));

        // an income voucher neither proposes nor checks the number
        f = abrir_egreso_nuevo(1);
        f->show();
        f->cmbFp->setCurrentText(QStringLiteral("CH"));
        salir_fp();
        QVERIFY(f->txtNroDepCh->text().isEmpty());
        salir(QString());
        QCOMPARE(guion().cajas().size(), 2);
        delete formulario_si_cargado(QStringLiteral("FrmIngEgr"));
        traspaso().banco_desde_asiento = 0;
        traspaso().banco_cuenta.clear();
    }

    void centros_de_costo_de_los_renglones()
    {
        registrar_formularios_bancos();
        vaciar({QStringLiteral("centro_costo"), QStringLiteral("tipo_centro_costo")});
        sql(QStringLiteral("INSERT INTO tipo_centro_costo (tcc_id, descripcion) VALUES (1, 'OPERATIVO')"));
        sql(QStringLiteral("INSERT INTO centro_costo (cc_id, descripcion, tcc_id) VALUES "
                           "(10, 'VENTAS', 1), (11, 'ADMINISTRACION', 1), (12, 'SIN TIPO', NULL)"));
        auto* f = abrir_egreso_nuevo(0);
        QVERIFY(f);
        // an empty first entry, then the typed cost centres by description
        QStringList textos;
        for (int i = 0; i < f->cmbCC->count(); ++i)
            textos << f->cmbCC->itemText(i);
        QCOMPARE(textos, (QStringList{QString(), QStringLiteral("ADMINISTRACION"), QStringLiteral("VENTAS")}));
        QCOMPARE(f->cmbCC->currentIndex(), 0);

        // a typed line takes the chosen cost centre; the entry goes back to the empty one
        auto escribir = [&](const QString& cuenta, const QString& monto, int centro) {
            f->txtCodigo->setText(cuenta);
            f->txtDescrip->setText(QStringLiteral("gasto"));
            f->txtDebe->setText(monto);
            f->cmbCC->setCurrentIndex(centro);
            f->cmdaddl->click();
        };
        escribir(QStringLiteral("5.1.01"), QStringLiteral("40"), 2);
        escribir(QStringLiteral("5.1.02"), QStringLiteral("60"), 0);
        QCOMPARE(f->cmbCC->currentIndex(), 0);
        QCOMPARE(f->Lista->topLevelItem(0)->text(9), QStringLiteral("VENTAS"));
        Comprobante v = f->comprobante();
        QCOMPARE(v.lineas[0].id_cc.toInt(), 10);
        QVERIFY(v.lineas[1].id_cc.isNull());
        // taken back for editing, the line shows its cost centre
        emit f->Lista->itemDoubleClicked(f->Lista->topLevelItem(0), 0);
        QCOMPARE(f->cmbCC->currentText(), QStringLiteral("VENTAS"));
        delete formulario_si_cargado(QStringLiteral("FrmIngEgr"));

        // stored with the voucher and shown again when it is opened
        Comprobante w = egreso(QStringLiteral("DP"), QStringLiteral("90"), 0);
        w.lineas = v.lineas;
        const int id = guardar_comprobante(conexion(), w).id_mov;
        QCOMPARE(valor(QStringLiteral("SELECT id_cc FROM ren_cxp WHERE id_mov = ? AND cc_mov = '5.1.01'"), {id}).toInt(), 10);
        QVERIFY(valor(QStringLiteral("SELECT id_cc FROM ren_cxp WHERE id_mov = ? AND cc_mov = '5.1.02'"), {id}).isNull());
        traspaso().pago_desde_asiento = 1;
        contexto_menu().banco_movimiento = id;
        f = qobject_cast<FrmIngEgr*>(formulario(QStringLiteral("FrmIngEgr")));
        QCOMPARE(f->Lista->topLevelItemCount(), 2);
        QCOMPARE(f->Lista->topLevelItem(0)->text(9), QStringLiteral("VENTAS"));
        QVERIFY(f->Lista->topLevelItem(1)->text(9).isEmpty());
        delete formulario_si_cargado(QStringLiteral("FrmIngEgr"));
        traspaso().pago_desde_asiento = 0;
        traspaso().banco_cuenta.clear();
        contexto_menu().banco_movimiento = 0;
        vaciar({QStringLiteral("centro_costo"), QStringLiteral("tipo_centro_costo")});
    }

    // The shared header: the beneficiary's name by its classification, the catalogue search, the
    // status-bar hint, the account look-up aid and the cash number taken when the payment form is
    // left with "EF".
    void campos_compartidos_del_encabezado()
    {
        registrar_formularios_bancos();
        vaciar({QStringLiteral("clientes"), QStringLiteral("trabajador"), QStringLiteral("beneficiarios"), QStringLiteral("plan_cuentas")});
        insertar(QStringLiteral("clientes"), {{"tipo", "V"}, {"codigo", "456"}, {"razonsocial", "CLIENTE CUATRO"}});
        insertar(QStringLiteral("clientes"), {{"tipo", "V"}, {"codigo", "56"}});
        insertar(QStringLiteral("trabajador"), {{"Id_trabajador", 7}, {"Nombre", "ANA"}, {"Apellido", "PEREZ"}, {"vendedor", 0},
                                                {"instalador", 0}, {"cobrador", 0}, {"zurdo", 0}, {"foto", QByteArray("x")}});
        insertar(QStringLiteral("beneficiarios"), {{"benef_id", 3}, {"benef_descrip", "ALCALDIA"}});
        insertar(QStringLiteral("plan_cuentas"), {{"codigo", "5.1.01"}, {"descripcion", "SERVICIOS"}, {"movimiento", -1},
                                                  {"edo_resul", 0}, {"bal_gen", 0}, {"haber", 0}, {"banco_caja", 0},
                                                  {"aju_inf", 0}, {"depreciable", 0}});
        struct Caso {
            int clase;
            const char* codigo;
            std::optional<QString> nombre;
        };
        const Caso casos[] = {
            {0, "V 456", QStringLiteral("CLIENTE CUATRO")},
            {0, "V456", QStringLiteral("NO TIENE NOMBRE")},  // without the blank the code is "56"
            {0, "V", std::nullopt},
            {1, "P1", QStringLiteral("PROVEEDOR UNO")},
            {1, "P9", QString()},
            {2, "7", QStringLiteral("ANA PEREZ")},
            {2, "abc", std::nullopt},
            {3, "3", QStringLiteral("ALCALDIA")},
            {3, "99", QString()},
            {3, "x", std::nullopt},
        };
        for (const Caso& k : casos)
            QVERIFY2(nombre_beneficiario_clasificado(k.clase, QString::fromLatin1(k.codigo)) == k.nombre, k.codigo);

        auto* f = abrir_egreso_nuevo(0);
        QVERIFY(f);
        f->show();
        const auto enviar = [](QWidget* w, QEvent::Type tipo) {
            QFocusEvent e(tipo, Qt::TabFocusReason);
            QCoreApplication::sendEvent(w, &e);
        };
        const auto tecla = [](QWidget* w, int k) {
            QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
            QCoreApplication::sendEvent(w, &e);
        };
        enviar(f->txtcodBenef, QEvent::FocusIn);
        QCOMPARE(f->Barra->currentMessage(), QStringLiteral("Coloque parte del nombre o F4 para ver el catálogo"));
        f->cmbClasificacion->setCurrentIndex(1);
        f->txtcodBenef->setText(QStringLiteral("P1"));
        enviar(f->txtcodBenef, QEvent::FocusOut);
        QCOMPARE(f->txtDescBenef->text(), QStringLiteral("PROVEEDOR UNO"));
        // an unusable code leaves the name; changing the classification alone looks nothing up
        f->cmbClasificacion->setCurrentIndex(2);
        f->txtcodBenef->setText(QStringLiteral("abc"));
        enviar(f->txtcodBenef, QEvent::FocusOut);
        QCOMPARE(f->txtDescBenef->text(), QStringLiteral("PROVEEDOR UNO"));

        // the search by the classification: clients answer "letter code"; the search kind is restored
        registrar_formulario(QStringLiteral("FrmBusAsi"), [] {
            auto* d = new QDialog;
            d->setObjectName(QStringLiteral("FrmBusAsi"));
            return d;
        });
        traspaso().busqueda_tipo = 44;
        int tipo = 0;
        QString texto_busqueda;
        guion().responder_modal(
            [&](QDialog&) {
                tipo = traspaso().busqueda_tipo;
                texto_busqueda = traspaso().busqueda_texto;
                traspaso().busqueda_codigo = QStringLiteral("456");
                traspaso().busqueda_valor2 = QStringLiteral("V");
                return int(QDialog::Accepted);
            },
            QStringLiteral("FrmBusAsi"));
        f->cmbClasificacion->setCurrentIndex(0);
        f->txtcodBenef->setText(QStringLiteral("CUAT"));
        tecla(f->txtcodBenef, Qt::Key_F4);
        QCOMPARE(tipo, 2);
        QCOMPARE(texto_busqueda, QStringLiteral("CUAT"));
        QCOMPARE(f->txtcodBenef->text(), QStringLiteral("V 456"));
        QCOMPARE(traspaso().busqueda_tipo, 44);
        // the focus the form moves on after the search brings the payee's name, as leaving does
        guion().responder_modal(
            [&](QDialog&) {
                traspaso().busqueda_codigo = QStringLiteral("P1");
                return int(QDialog::Accepted);
            },
            QStringLiteral("FrmBusAsi"));
        f->cmbClasificacion->setCurrentIndex(1);
        f->txtDescBenef->clear();
        f->txtcodBenef->setText(QStringLiteral("PROV"));
        tecla(f->txtcodBenef, Qt::Key_Return);
        QCOMPARE(f->txtcodBenef->text(), QStringLiteral("P1"));
        QCOMPARE(f->txtDescBenef->text(), QStringLiteral("PROVEEDOR UNO"));
        // a worker; a search closed without a choice empties the code
        guion().responder_modal(
            [&](QDialog&) {
                tipo = traspaso().busqueda_tipo;
                traspaso().busqueda_codigo.clear();
                return int(QDialog::Rejected);
            },
            QStringLiteral("FrmBusAsi"));
        f->cmbClasificacion->setCurrentIndex(2);
        tecla(f->txtcodBenef, Qt::Key_Return);
        QCOMPARE(tipo, 10);
        QCOMPARE(f->txtcodBenef->text(), QString());

        // the accounting account: its description, "NO ESPECIFICADA" for none
        f->txtCC->setText(QStringLiteral("5.1.01"));
        enviar(f->txtCC, QEvent::FocusOut);
        QCOMPARE(f->lblDescripcc->text(), QStringLiteral("SERVICIOS"));
        f->txtCC->clear();
        enviar(f->txtCC, QEvent::FocusOut);
        QCOMPARE(f->lblDescripcc->text(), QStringLiteral("NO ESPECIFICADA"));
        // Enter is the form's (the next field); F4 searches
        tecla(f->txtCC, Qt::Key_Return);
        guion().verificar();
        QVERIFY(f->txtCC->text().isEmpty());
        guion().responder_modal(
            [&](QDialog&) {
                tipo = traspaso().busqueda_tipo;
                traspaso().busqueda_codigo = QStringLiteral("5.1.01");
                return int(QDialog::Accepted);
            },
            QStringLiteral("FrmBusAsi"));
        tecla(f->txtCC, Qt::Key_F4);
        QCOMPARE(tipo, 0);
        QCOMPARE(f->txtCC->text(), QStringLiteral("5.1.01"));
        QCOMPARE(f->lblDescripcc->text(), QStringLiteral("SERVICIOS"));

        // the amount's caption hands the movement to the currency dialog; a date is needed first
        registrar_formulario(QStringLiteral("FrmMM"), [] {
            auto* d = new QDialog;
            d->setObjectName(QStringLiteral("FrmMM"));
            return d;
        });
        auto* etiqueta5 = f->findChild<EtiquetaAccion*>(QStringLiteral("Label5"));
        QVERIFY(etiqueta5);
        f->txtMonto->setText(QStringLiteral("1.234,50"));
        f->chkDTPFecha->setChecked(false);
        guion().esperar_mensaje(QStringLiteral("Debe seleccionar una fecha"));
        emit etiqueta5->clicked();
        f->chkDTPFecha->setChecked(true);
        f->DTPFecha->setDate(kDia);
        QString modulo;
        double monto_moneda = 0;
        QDate fecha_moneda;
        guion().responder_modal(
            [&](QDialog&) {
                modulo = estado_monedas().mm_modulo;
                monto_moneda = estado_monedas().mm_monto;
                fecha_moneda = estado_monedas().mm_moneda;
                return int(QDialog::Accepted);
            },
            QStringLiteral("FrmMM"));
        emit etiqueta5->clicked();
        QCOMPARE(modulo, QStringLiteral("Egresos"));
        QCOMPARE_MONTO(monto_moneda, 1234.5);
        QCOMPARE(fecha_moneda, kDia);

        // cash: leaving "EF" with no number takes the counter's next value at once, the counter
        // keeping its plain value; a number already there is kept; each time the number is
        // cleared another value is taken; a counter without a value proposes none and starts at 0
        sql(QStringLiteral("UPDATE cy_correlativos SET corefec = '0000000005'"));
        f->cmbFp->setCurrentText(QStringLiteral("EF"));
        f->txtNroDepCh->clear();
        enviar(f->cmbFp, QEvent::FocusOut);
        QCOMPARE(f->txtNroDepCh->text(), QStringLiteral("0000000006"));
        QCOMPARE(texto(QStringLiteral("SELECT corefec FROM cy_correlativos")), QStringLiteral("6"));
        enviar(f->cmbFp, QEvent::FocusOut);
        QCOMPARE(f->txtNroDepCh->text(), QStringLiteral("0000000006"));
        f->txtNroDepCh->clear();
        enviar(f->cmbFp, QEvent::FocusOut);
        QCOMPARE(f->txtNroDepCh->text(), QStringLiteral("7"));
        QCOMPARE(texto(QStringLiteral("SELECT corefec FROM cy_correlativos")), QStringLiteral("7"));
        for (const char* vacio : {"NULL", "'N/A'"}) {
            sql(QStringLiteral("UPDATE cy_correlativos SET corefec = %1").arg(QLatin1String(vacio)));
            f->txtNroDepCh->clear();
            enviar(f->cmbFp, QEvent::FocusOut);
            QVERIFY(f->txtNroDepCh->text().isEmpty());
            QCOMPARE(texto(QStringLiteral("SELECT corefec FROM cy_correlativos")), QStringLiteral("0"));
            enviar(f->cmbFp, QEvent::FocusOut);
            QCOMPARE(f->txtNroDepCh->text(), QStringLiteral("1"));
        }
        // other payment forms take nothing
        f->cmbFp->setCurrentText(QStringLiteral("DP"));
        f->txtNroDepCh->clear();
        enviar(f->cmbFp, QEvent::FocusOut);
        QVERIFY(f->txtNroDepCh->text().isEmpty());
        delete formulario_si_cargado(QStringLiteral("FrmIngEgr"));
        traspaso().banco_cuenta.clear();
    }

    // The line entry: "+" needs a description and an amount (not an account), writes back a line
    // taken by a double click in its place with its keys, Delete removes a line after asking,
    // leaving the account code fills the description, and the payroll validation gives the
    // lines "last name first name/concept" their worker's account.
    void entrada_de_renglones()
    {
        registrar_formularios_bancos();
        vaciar({QStringLiteral("plan_cuentas"), QStringLiteral("trabajador"), QStringLiteral("dpto"), QStringLiteral("trab_tipo_empleado")});
        insertar(QStringLiteral("plan_cuentas"), {{"codigo", "5.1.01"}, {"descripcion", "SERVICIOS"}, {"movimiento", -1},
                                                  {"edo_resul", 0}, {"bal_gen", 0}, {"haber", 0}, {"banco_caja", 0},
                                                  {"aju_inf", 0}, {"depreciable", 0}});
        insertar(QStringLiteral("plan_cuentas"), {{"codigo", "5.1"}, {"descripcion", "GASTOS"}, {"movimiento", 0},
                                                  {"edo_resul", 0}, {"bal_gen", 0}, {"haber", 0}, {"banco_caja", 0},
                                                  {"aju_inf", 0}, {"depreciable", 0}});
        ContextoMenu& m = contexto_menu();
        QVariantMap preparada{{QStringLiteral("cuenta"), QStringLiteral("2.1.01")},
                              {QStringLiteral("descripcion"), QStringLiteral("Pago de factura")},
                              {QStringLiteral("monto"), 100.0}};
        auto* f = abrir_egreso_nuevo(0);
        QVERIFY(f);
        f->show();
        const auto salir = [](QWidget* w) {
            QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
            QCoreApplication::sendEvent(w, &e);
        };
        const auto escribir = [&](const QString& cuenta, const QString& texto, const QString& monto) {
            f->txtCodigo->setText(cuenta);
            f->txtDescrip->setText(texto);
            f->txtDebe->setText(monto);
            f->cmdaddl->click();
        };
        guion().esperar_mensaje(QStringLiteral("Los Campos En Azules son Obligatorios"));
        escribir(QStringLiteral("5.1.01"), QString(), QStringLiteral("10"));
        guion().esperar_mensaje(QStringLiteral("Los Campos En Azules son Obligatorios"));
        escribir(QStringLiteral("5.1.01"), QStringLiteral("gasto"), QStringLiteral("0"));
        QCOMPARE(f->Lista->topLevelItemCount(), 0);
        escribir(QString(), QStringLiteral("sin cuenta"), QStringLiteral("40"));
        escribir(QStringLiteral("5.1.02 "), QStringLiteral("otro"), QStringLiteral("-15,5"));
        QCOMPARE(f->Lista->topLevelItemCount(), 2);
        QCOMPARE(f->txtMonto->text(), QStringLiteral("24,50"));
        // the code as typed; the shared list icons by the amount's sign: image 2 above 0, else 1;
        // every key column shown
        QCOMPARE(f->Lista->topLevelItem(1)->text(0), QStringLiteral("5.1.02 "));
        const auto imagen = [](const QIcon& i) { return i.pixmap(16, 16).toImage(); };
        QCOMPARE(imagen(f->Lista->topLevelItem(0)->icon(0)), imagen(imagen_cv(2)));
        QCOMPARE(imagen(f->Lista->topLevelItem(1)->icon(0)), imagen(imagen_cv(1)));
        for (int c = 0; c < f->Lista->columnCount(); ++c)
            QVERIFY(!f->Lista->isColumnHidden(c));
        // leaving the code: an account that takes movements fills the description, another not
        f->txtCodigo->setText(QStringLiteral("5.1.01"));
        salir(f->txtCodigo);
        QCOMPARE(f->txtDescrip->text(), QStringLiteral("SERVICIOS"));
        f->txtCodigo->setText(QStringLiteral("5.1"));
        f->txtDescrip->setText(QStringLiteral("mio"));
        salir(f->txtCodigo);
        QCOMPARE(f->txtDescrip->text(), QStringLiteral("mio"));
        f->txtDebe->setText(QStringLiteral("1.234,5"));
        salir(f->txtDebe);
        QCOMPARE(f->txtDebe->text(), QStringLiteral("1234,5"));
        // a line taken for editing is written back in its place, keeping its keys
        f->Lista->topLevelItem(0)->setText(5, QStringLiteral("FC"));
        f->Lista->topLevelItem(0)->setText(6, QStringLiteral("A-1"));
        emit f->Lista->itemDoubleClicked(f->Lista->topLevelItem(0), 0);
        QCOMPARE(f->txtDebe->text(), QStringLiteral("40,00"));
        QCOMPARE(f->txtTd->text() + f->txtNumdoc->text(), QStringLiteral("FCA-1"));
        QCOMPARE(f->Lista->topLevelItemCount(), 2);
        f->txtDebe->setText(QStringLiteral("60"));
        f->cmdaddl->click();
        QCOMPARE(f->Lista->topLevelItemCount(), 2);
        QCOMPARE(f->Lista->topLevelItem(0)->text(2), QStringLiteral("60"));
        QCOMPARE(f->Lista->topLevelItem(0)->text(6), QStringLiteral("A-1"));
        QVERIFY(f->txtNumdoc->text().isEmpty());
        QCOMPARE(f->txtMonto->text(), QStringLiteral("44,50"));
        // Delete asks first; No keeps the line, Yes removes it and the next "+" adds a new line
        emit f->Lista->itemDoubleClicked(f->Lista->topLevelItem(0), 0);
        f->Lista->setCurrentItem(f->Lista->topLevelItem(1));
        const auto suprimir = [&] {
            QKeyEvent e(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
            QCoreApplication::sendEvent(f->Lista, &e);
        };
        guion().responder_pregunta(Respuesta::No, QStringLiteral("¿Desea eliminar el Movimiento?"));
        suprimir();
        QCOMPARE(f->Lista->topLevelItemCount(), 2);
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea eliminar el Movimiento?"));
        suprimir();
        QCOMPARE(f->Lista->topLevelItemCount(), 1);
        QCOMPARE(f->txtMonto->text(), QStringLiteral("60,00"));
        f->cmdaddl->click();
        QCOMPARE(f->Lista->topLevelItemCount(), 2);
        // an amount below one: taken for editing without a zero before the comma; the total with one
        escribir(QString(), QStringLiteral("medio"), QStringLiteral("0,5"));
        emit f->Lista->itemDoubleClicked(f->Lista->topLevelItem(2), 0);
        QCOMPARE(f->txtDebe->text(), QStringLiteral(",50"));
        f->cmdaddl->click();
        QCOMPARE(f->Lista->topLevelItem(2)->text(2), QStringLiteral("0,5"));
        for (int i = 0; i < 2; ++i) {
            f->Lista->setCurrentItem(f->Lista->topLevelItem(0));
            guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea eliminar el Movimiento?"));
            suprimir();
        }
        QCOMPARE(f->txtMonto->text(), QStringLiteral("0,50"));
        f->Lista->setCurrentItem(f->Lista->topLevelItem(0));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea eliminar el Movimiento?"));
        suprimir();
        QCOMPARE(f->txtMonto->text(), QStringLiteral("0,00"));

        // payroll validation: lines without account whose description names a worker
        try {
            sql(QStringLiteral("ALTER TABLE dpto ADD dpt_cc varchar(50)"));
        } catch (const ErrorBD&) {
            // the payroll program's column is there already
        }
        insertar(QStringLiteral("dpto"), {{"dpt_id", 4}, {"dpt_des", "VENTAS"}, {"dpt_cc", "6.1.20"}});
        insertar(QStringLiteral("trab_tipo_empleado"), {{"id_tipo_e", 1}, {"descripcion", "FIJO"}, {"Variable", 0}});
        insertar(QStringLiteral("trabajador"), {{"Id_trabajador", 8}, {"Nombre", "LUIS"}, {"Apellido", "ROJAS"}, {"vendedor", 0},
                                                {"instalador", 0}, {"cobrador", 0}, {"zurdo", 0}, {"foto", QByteArray("x")},
                                                {"dpto", 4}, {"tipotrabajador", 1}});
        QCOMPARE(cuenta_trabajador_por_nombre(conexion(), QStringLiteral("ROJAS LUIS")), std::optional<QString>(QStringLiteral("6.1.20")));
        QVERIFY(!cuenta_trabajador_por_nombre(conexion(), QStringLiteral("NADIE")));
        escribir(QString(), QStringLiteral("ROJAS LUIS/Sueldo"), QStringLiteral("300"));
        escribir(QStringLiteral("5.1.01"), QStringLiteral("ROJAS LUIS/Bono"), QStringLiteral("50"));
        escribir(QString(), QStringLiteral("sin barra"), QStringLiteral("5"));
        f->ChkValidar->setChecked(true);
        // the process name is not used: a cancelled box completes the lines as well
        guion().responder_entrada(std::nullopt, QStringLiteral("Nombre Proceso"));
        emit f->ChkValidar->clicked(true);
        QCOMPARE(f->Lista->topLevelItem(0)->text(0), QStringLiteral("6.1.20"));
        QCOMPARE(f->Lista->topLevelItem(1)->text(0), QStringLiteral("5.1.01"));
        QVERIFY(f->Lista->topLevelItem(2)->text(0).isEmpty());
        // a worker that does not exist ends the walk with the failure's description, the lines after
        // it left as they are
        escribir(QString(), QStringLiteral("NADIE/Sueldo"), QStringLiteral("1"));
        escribir(QString(), QStringLiteral("ROJAS LUIS/Extra"), QStringLiteral("2"));
        guion()
            .responder_entrada(QStringLiteral("EMPLEADOS"), QStringLiteral("Nombre Proceso"))
            .esperar_mensaje(texto_sin_registro_actual());
        emit f->ChkValidar->clicked(true);
        guion().verificar();
        QVERIFY(f->Lista->topLevelItem(4)->text(0).isEmpty());
        delete formulario_si_cargado(QStringLiteral("FrmIngEgr"));

        // the lines an opener prepares: an amount of 0 gives none
        m.retenciones_documento = {preparada, QVariantMap{{QStringLiteral("monto"), 0.0}}, QVariantMap{}};
        traspaso().banco_desde_asiento = 0;
        traspaso().pago_desde_asiento = 0;
        contexto_menu().banco_movimiento = 0;
        f = qobject_cast<FrmIngEgr*>(formulario(QStringLiteral("FrmIngEgr")));
        QCOMPARE(f->Lista->topLevelItemCount(), 1);
        QCOMPARE(f->txtMonto->text(), QStringLiteral("100,00"));
        delete formulario_si_cargado(QStringLiteral("FrmIngEgr"));
        m.retenciones_documento.assign(1, QVariantMap{});
        traspaso().banco_cuenta.clear();
    }

    // The transfer in payment-type mode (cash closing with the special payment): the payment
    // types replace the payment forms, a type is required, the amount comes from the closing's
    // totals and the type goes to the lines.
    void transferencia_por_tipo_de_pago()
    {
        registrar_formularios_bancos();
        derechos_de_comprobantes(QStringLiteral("02.002"));
        vaciar({QStringLiteral("tipo_pago")});
        sql(QStringLiteral("INSERT INTO tipo_pago (tp_id, tp_descripcion) VALUES (4, 'EFECTIVO'), (5, 'PUNTO DE VENTA')"));
        ContextoMenu& m = contexto_menu();
        m.banco_modo = 0;
        m.banco_movimiento = 0;
        m.retenciones_documento.assign(1, QVariantMap{});
        m.caja_cuentas = {QVariantMap{{QStringLiteral("descripcion"), QStringLiteral("EFECTIVO")}, {QStringLiteral("monto"), 250.5}},
                          QVariantMap{{QStringLiteral("descripcion"), QStringLiteral("PUNTO DE VENTA")}, {QStringLiteral("monto"), 80.125}},
                          QVariantMap{}};
        traspaso().banco_cuenta = QStringLiteral("CJ");

        // without the setting: payment forms, no rate; the beneficiary starts on workers
        auto* t = qobject_cast<FrmTransferencia*>(formulario(QStringLiteral("FrmTransferencia")));
        QVERIFY(t);
        QVERIFY(!t->modo_tipo_pago());
        QVERIFY(t->cmbTp->isHidden() && t->txtDolar->isHidden() && !t->cmbFp->isHidden());
        QCOMPARE(t->cmbClasificacion->currentIndex(), 2);
        delete t;

        // with advances validated every transfer is deferred
        sql(QStringLiteral("UPDATE empresa SET abono = 1, val_ant = 1"));
        t = qobject_cast<FrmTransferencia*>(formulario(QStringLiteral("FrmTransferencia")));
        QVERIFY(t->chkDiferido->isChecked() && !t->chkDiferido->isEnabled());
        QVERIFY(t->modo_tipo_pago());
        QVERIFY(t->cmbFp->isHidden() && !t->cmbTp->isHidden() && !t->txtDolar->isHidden());
        // the closing's total as a plain number, its decimals kept
        t->valorTp(QStringLiteral("PUNTO DE VENTA"));
        QCOMPARE(t->txtMonto->text(), QStringLiteral("80,125"));
        t->valorTp(QStringLiteral("OTRO"));
        QCOMPARE(t->txtMonto->text(), QStringLiteral("0"));
        t->cmbTp->setCurrentIndex(t->cmbTp->findText(QStringLiteral("EFECTIVO")));
        emit t->cmbTp->activated(t->cmbTp->currentIndex());
        QCOMPARE(t->txtMonto->text(), QStringLiteral("250,5"));
        // the amount is written back plainly when left
        t->show();
        t->txtMonto->setText(QStringLiteral("1.250,50"));
        QFocusEvent fuera(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(t->txtMonto, &fuera);
        QCOMPARE(t->txtMonto->text(), QStringLiteral("1250,5"));
        t->txtMonto->setText(QStringLiteral("250,5"));
        t->cmbBancoI->setCurrentIndex(t->cmbBancoIID->findText(QStringLiteral("B1")));
        t->chkDTPFecha->setChecked(true);
        t->DTPFecha->setDate(kDia);
        t->txtNroDepCh->setText(QStringLiteral("88"));
        t->txtDolar->setText(QStringLiteral("36,5"));
        t->txtconcepto->setText(QStringLiteral("deposito del cierre"));
        t->txtcodBenef->setText(QStringLiteral("7"));
        t->txtDescBenef->setText(QStringLiteral("ANA PEREZ"));
        const int elegido = t->cmbTp->currentIndex();
        t->cmbTp->setCurrentIndex(0);
        // a rate that is not a number is written back as 0 once the fields pass their checks: a
        // save refused before leaves the box as it is
        t->txtDolar->setText(QStringLiteral("treinta"));
        guion().esperar_mensaje(QStringLiteral("Debe seleccionar una forma de pago"));
        t->cmdAdd->click();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxp")), 0);
        QCOMPARE(t->txtDolar->text(), QStringLiteral("treinta"));
        t->cmbTp->setCurrentIndex(elegido);
        guion().responder_pregunta(Respuesta::No, QStringLiteral("¿Confirma el egreso del banco"));
        t->cmdAdd->click();
        guion().verificar();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxp")), 0);
        QCOMPARE(t->txtDolar->text(), QStringLiteral("0"));
        t->txtDolar->setText(QStringLiteral("36,5"));
        guion()
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma el egreso del banco"))
            .responder_pregunta(Respuesta::No, QStringLiteral("IGTF"))
            .responder_pregunta(Respuesta::No, QStringLiteral("¿Desea imprimir comprobante de egreso?"));
        t->cmdAdd->click();
        const int id = valor(QStringLiteral("SELECT id_mov FROM enc_cxp WHERE banco = 'CJ' AND banco_ing = 'B1'")).toInt();
        QVERIFY(id > 0);
        QCOMPARE(texto(QStringLiteral("SELECT tipo_mov FROM enc_cxp WHERE id_mov = ?"), {id}), QStringLiteral("EF"));
        QCOMPARE(contar(QStringLiteral("SELECT tp_id FROM ren_cxp WHERE id_mov = ?"), {id}), 4);
        QCOMPARE_MONTO(numero(QStringLiteral("SELECT preferencial FROM ren_cxc r INNER JOIN enc_cxc e ON e.id_mov = r.id_mov "
                                             "WHERE e.id_mov_be = ?"),
                              {id}),
                       36.5);
        delete formulario_si_cargado(QStringLiteral("FrmTransferencia"));
        // opened again, it shows its payment type
        m.banco_modo = id;
        t = qobject_cast<FrmTransferencia*>(formulario(QStringLiteral("FrmTransferencia")));
        QCOMPARE(t->cmbTp->currentText(), QStringLiteral("EFECTIVO"));
        // and the rate of its expense line in the amount mask
        QCOMPARE(t->txtDolar->text(), QStringLiteral("36,50"));
        delete t;
        // the payment type and the rate come from the expense line, whatever the income's says
        sql(QStringLiteral("UPDATE ren_cxc SET tp_id = 0, preferencial = 0 WHERE id_mov = (SELECT id_mov FROM enc_cxc WHERE id_mov_be = ?)"),
            {id});
        t = qobject_cast<FrmTransferencia*>(formulario(QStringLiteral("FrmTransferencia")));
        QCOMPARE(t->cmbTp->currentText(), QStringLiteral("EFECTIVO"));
        QCOMPARE(t->txtDolar->text(), QStringLiteral("36,50"));
        delete t;
        // a rate of 0 shows in the mask too
        sql(QStringLiteral("UPDATE ren_cxp SET preferencial = 0 WHERE id_mov = ?"), {id});
        t = qobject_cast<FrmTransferencia*>(formulario(QStringLiteral("FrmTransferencia")));
        QCOMPARE(t->txtDolar->text(), formatear_numero(0, empresa().formato_numero));
        delete t;
        sql(QStringLiteral("UPDATE empresa SET abono = 0, val_ant = 0"));
        m.banco_modo = 0;
        m.caja_cuentas.assign(1, QVariantMap{});
        traspaso().banco_cuenta.clear();

        // a payment type stands for the payment form: the movements take "EF", the IGTF concept
        // names no payment form
        Transferencia tp = traspaso_b1_b2(QString(), QStringLiteral("91"));
        tp.tp_id = 4;
        tp.generar_igtf = true;
        const TransferenciaGuardada g = guardar_transferencia(conexion(), tp, 0);
        QCOMPARE(texto(QStringLiteral("SELECT tipo_mov FROM enc_cxp WHERE id_mov = ?"), {g.id_egreso}), QStringLiteral("EF"));
        QCOMPARE(texto(QStringLiteral("SELECT concepto FROM enc_cxp WHERE tipo_mov = 'TF' AND id_igtf = ?"), {g.id_egreso}),
                 QStringLiteral("Impuesto a las Grandes Transacciones Financieras  91 EMPRESA monto ") +
                     formatear_numero(300, empresa().formato_numero));
    }

    void series_de_chequeras()
    {
        Conexion& c = conexion();
        generar_serie_cheques(c, QStringLiteral("B1"), 101, 150);
        QCOMPARE(listar_cheques(c, QStringLiteral("B1"), false).size(), std::size_t(50));
        // an overlapping series stores nothing
        QVERIFY_THROWS_EXCEPTION(ErrorBD, generar_serie_cheques(c, QStringLiteral("B1"), 145, 160));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM cb_nro_cheques")), 50);
        // a first number above the last registers nothing, and is no error
        generar_serie_cheques(c, QStringLiteral("B1"), 160, 150);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM cb_nro_cheques")), 50);
    }

    void formulario_abierto_como_el_reverso_de_una_venta()
    {
        registrar_formularios_bancos();
        derechos_de_comprobantes();
        ContextoMenu& m = contexto_menu();
        DocumentoMostrado doc;
        doc.tipo = doc.tipo_doca = QStringLiteral("FV");
        doc.numero = QStringLiteral("10");
        doc.cliente_tipo = QStringLiteral("V");
        doc.cliente_codigo = QStringLiteral("123");
        doc.cliente_nombre = QStringLiteral("CLIENTE UNO");
        doc.total = 116;
        // an account left by another form is not preset on the reversal
        traspaso().banco_cuenta = QStringLiteral("B1");
        QString titulo;
        int cuenta_al_abrir = -2;
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma registrar el reverso en el banco?"));
        guion()
            .responder_modal(
                [&](QDialog& d) {
                    auto& frm = static_cast<FrmIngEgr&>(d);
                    titulo = frm.windowTitle();
                    cuenta_al_abrir = frm.cmbBancoE->currentIndex();
                    frm.chkDTPFecha->setChecked(true);
                    frm.DTPFecha->setDate(kDia);
                    frm.cmbBancoE->setCurrentIndex(frm.cmbBancoEID->findText(QStringLiteral("B1")));
                    frm.guardar_comprobante();
                    return d.result();
                },
                QStringLiteral("FrmIngEgr"))
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma el egreso del banco"))
            .responder_pregunta(Respuesta::No, QStringLiteral("IGTF"))
            .responder_pregunta(Respuesta::No, QStringLiteral("¿Desea imprimir comprobante de egreso?"));
        registrar_reverso_banco(doc);
        QCOMPARE(titulo, QStringLiteral("Egreso de cuenta "));
        QVERIFY(cuenta_al_abrir <= 0);
        QVERIFY(m.banco_movimiento > 0);
        QCOMPARE(texto(QStringLiteral("SELECT beneficiario FROM enc_cxp WHERE id_mov = ?"), {int(m.banco_movimiento)}),
                 QStringLiteral("CLIENTE UNO"));
        QCOMPARE(texto(QStringLiteral("SELECT tipo_mov FROM enc_cxp WHERE id_mov = ?"), {int(m.banco_movimiento)}), QStringLiteral("CH"));
        QCOMPARE_MONTO(numero(QStringLiteral("SELECT SUM(monto) FROM ren_cxp WHERE id_mov = ?"), {int(m.banco_movimiento)}), 116);
        QCOMPARE(texto(QStringLiteral("SELECT cc_mov FROM ren_cxp WHERE id_mov = ?"), {int(m.banco_movimiento)}),
                 buscar_cuenta_contrapartida(1, doc.clave_cliente()));
        QCOMPARE(texto(QStringLiteral("SELECT descripcion FROM ren_cxp WHERE id_mov = ?"), {int(m.banco_movimiento)}),
                 QStringLiteral("Reverso de movimiento FV 10"));
        QCOMPARE(texto(QStringLiteral("SELECT nro_mov FROM enc_cxp WHERE id_mov = ?"), {int(m.banco_movimiento)}), QStringLiteral("10"));
        QCOMPARE(texto(QStringLiteral("SELECT codcli FROM enc_cxp WHERE id_mov = ?"), {int(m.banco_movimiento)}), QStringLiteral("123"));
        delete formulario_si_cargado(QStringLiteral("FrmIngEgr"));
    }

    // "Ver IGTF" of a stored payment shows its IGTF egress in the text dialog: date, description,
    // tax and who recorded it; the voucher's observation is kept whatever the dialog does.
    void detalle_del_igtf_de_un_egreso()
    {
        registrar_formularios_bancos();
        registrar_formularios_maestros();
        Comprobante v = egreso(QStringLiteral("DP"), QStringLiteral("62"), 100);
        v.generar_igtf = true;
        const int id = guardar_comprobante(conexion(), v).id_mov;
        const QString descripcion = texto(QStringLiteral("SELECT r.descripcion FROM enc_cxp e INNER JOIN ren_cxp r ON r.id_mov = e.id_mov "
                                                         "WHERE e.id_igtf = ?"),
                                          {id});
        QVERIFY(!descripcion.isEmpty());
        FrmIngEgr* f = abrir_egreso_guardado(id);
        QVERIFY(f);
        traspaso().texto_pasado = QStringLiteral("observación");
        QString visto;
        guion().responder_modal(
            [&visto](QDialog& d) {
                auto* caja = d.findChild<QPlainTextEdit*>(QStringLiteral("txtConcepto"));
                visto = caja->toPlainText();
                caja->setPlainText(QStringLiteral("otra cosa"));
                d.findChild<QPushButton*>(QStringLiteral("cmdAceptar"))->click();
                return d.result();
            },
            QStringLiteral("FrmConcAdi"));
        f->ver_igtf_movimiento();
        const QString raya(30, QLatin1Char('-'));
        QCOMPARE(visto, QStringList({raya, QStringLiteral(" Fecha 10/03/2026"), raya, descripcion, raya,
                                     QStringLiteral(" Total Impuesto ") + formatear_numero(3, empresa().formato_numero), raya,
                                     QStringLiteral(" Realizado por tesorero"), raya, QString()})
                            .join(QLatin1Char('\n')));
        QCOMPARE(traspaso().texto_pasado, QStringLiteral("observación"));
        delete formulario_si_cargado(QStringLiteral("FrmIngEgr"));

        // an income has none: the expense that shares its id is another movement
        delete formulario_si_cargado(QStringLiteral("FrmConcAdi"));
        const int id_ingreso = guardar_comprobante(conexion(), ingreso(50)).id_mov;
        QCOMPARE(id_ingreso, id);
        traspaso().banco_desde_asiento = 1;
        traspaso().pago_desde_asiento = 1;
        contexto_menu().banco_movimiento = id_ingreso;
        f = qobject_cast<FrmIngEgr*>(formulario(QStringLiteral("FrmIngEgr")));
        QVERIFY(f);
        visto = QStringLiteral("sin mostrar");
        guion().responder_modal(
            [&visto](QDialog& d) {
                visto = d.findChild<QPlainTextEdit*>(QStringLiteral("txtConcepto"))->toPlainText();
                return int(QDialog::Rejected);
            },
            QStringLiteral("FrmConcAdi"));
        f->ver_igtf_movimiento();
        guion().verificar();
        QVERIFY2(visto.isEmpty(), qPrintable(visto));
        delete formulario_si_cargado(QStringLiteral("FrmIngEgr"));
        traspaso().banco_desde_asiento = 0;
        traspaso().pago_desde_asiento = 0;
        contexto_menu().banco_movimiento = 0;
    }

    // A credit note that leaves its invoice overpaid is refunded as a client advance through the
    // voucher form: the saved voucher names the note, which then no longer waits to be turned
    // into an advance.
    void anticipo_de_una_nota_de_credito_nombra_la_nota()
    {
        registrar_formularios_bancos();
        derechos_de_comprobantes();
        sql(QStringLiteral("UPDATE tipo_doc SET td_fiscal = -1, td_nc = -1 WHERE td_tipo = 'NC'"));
        vaciar({QStringLiteral("encventa")});
        for (const auto& [tipo, numero, total] : {std::tuple{"FV", 20, 100.0}, std::tuple{"NC", 21, -30.0}})
            insertar(QStringLiteral("encventa"),
                     {{"tipo_doc", tipo}, {"numero", numero}, {"tipo", "V"}, {"codcli", "123"}, {"fecha_emision", kDia},
                      {"total", total}, {"subtotal", total}, {"tiva", 0.0}, {"porc_ret_iva", 0.0},
                      {"tipo_doca", numero == 21 ? QVariant("FV") : QVariant()}, {"numeroa", numero == 21 ? QVariant(20) : QVariant()},
                      {"contado", 0}, {"inicial", 0}, {"status", "PENDIENTE"}});
        sql(QStringLiteral("INSERT INTO enc_cxc (id_mov, banco, fecha, tipo_mov, tipo, codcli, status) "
                           "VALUES (960, 'CJ', ?, 'EF', 'V', '123', 'PENDIENTE')"), {kDia});
        sql(QStringLiteral("INSERT INTO ren_cxc (id_mov, tipo_doc, numero, monto) VALUES (960, 'FV', 20, 100)"));
        traspaso().documento_proveedor = QStringLiteral("V 123");
        guion()
            .responder_modal(
                [](QDialog& d) {
                    auto& frm = static_cast<FrmIngEgr&>(d);
                    frm.chkDTPFecha->setChecked(true);
                    frm.DTPFecha->setDate(kDia);
                    frm.cmbBancoE->setCurrentIndex(frm.cmbBancoEID->findText(QStringLiteral("CJ")));
                    frm.cmbFp->setCurrentText(QStringLiteral("EF"));
                    frm.txtNroDepCh->setText(QStringLiteral("7"));
                    frm.guardar_comprobante();
                    return d.result();
                },
                QStringLiteral("FrmIngEgr"))
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma el egreso del banco"))
            .responder_pregunta(Respuesta::No, QStringLiteral("IGTF"))
            .responder_pregunta(Respuesta::No, QStringLiteral("¿Desea imprimir comprobante de egreso?"));
        generar_anticipo_nota_credito(QStringLiteral("CLIENTE UNO"), QStringLiteral("21"), QStringLiteral("NC"),
                                      QStringLiteral("FV"), QStringLiteral("20"));
        guion().verificar();
        const int id = int(contexto_menu().banco_movimiento);
        QVERIFY(id > 0);
        QCOMPARE(texto(QStringLiteral("SELECT CONCAT(tipo_dnc, '|', nro_nc) FROM enc_cxp WHERE id_mov = ?"), {id}),
                 QStringLiteral("NC|21"));
        QCOMPARE_MONTO(numero(QStringLiteral("SELECT SUM(monto) FROM ren_cxp WHERE id_mov = ?"), {id}), 30);
        const std::vector<NotaCreditoAnticipo> notas = notas_credito_anticipo(true, QStringLiteral("V 123"));
        QCOMPARE(notas.size(), std::size_t(1));
        QCOMPARE(notas[0].id_mov, id);
        delete formulario_si_cargado(QStringLiteral("FrmIngEgr"));
    }

    // "Liquidar" of the IGTF summary opens the real voucher form as an expense with the
    // settlement line on the company's sales IGTF account and the voucher amount of the charges.
    void liquidacion_igtf_en_el_comprobante()
    {
        registrar_formularios_bancos();
        derechos_de_comprobantes();
        empresa().empresa_cc_vigtf = QStringLiteral("2.1.09");
        sql(QStringLiteral("DELETE FROM igtf WHERE id = 91"));
        sql(QStringLiteral("INSERT INTO igtf (id, descripcion, codfiscal, porc) VALUES (91, 'Divisas', '20', 3)"));
        sql(QStringLiteral("DELETE FROM clientes WHERE tipo = 'J' AND codigo = '309911'"));
        sql(QStringLiteral("INSERT INTO clientes (tipo, codigo, razonsocial, codcli) VALUES ('J', '309911', 'ACME C.A.', 'CIG')"));
        sql(QStringLiteral("DELETE FROM encventa WHERE tipo_doc = 'FV' AND numero = 9101"));
        sql(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, numcontrol, tipo, codcli, total, status, fecha_emision) "
                           "VALUES ('FV', 9101, 9101, 'J', '309911', 1160, 'PROCESADO', ?)"),
            {QDate(2019, 2, 4)});
        sql(QStringLiteral("DELETE FROM factura_igtf WHERE fi_td = 'FV' AND fi_nro = 9101"));
        for (const auto& [monto, adic] : {std::pair{1000.0, 30.0}, std::pair{50.0, 1.5}})
            sql(QStringLiteral("INSERT INTO factura_igtf (fi_td, fi_nro, fi_doc, fi_cpr, fi_igtf, fi_monto, fi_porc, fi_adic, fi_fecha) "
                               "VALUES ('FV', 9101, '', '', 91, ?, 3, ?, ?)"),
                {monto, adic, QDate(2019, 2, 5)});
        fijar_reloj(QDateTime(QDate(2019, 2, 20), QTime(9, 0)));
        FrmRepIGTF r;
        r.VerReporte();
        QCOMPARE(r.total_adicional(), 31.5);
        bool ingreso = true;
        QStringList lineas;
        QString monto;
        guion().responder_modal(
            [&](QDialog& d) {
                auto* f = qobject_cast<FrmIngEgr*>(&d);
                if (!f) return int(QDialog::Rejected);
                ingreso = f->ingreso();
                for (int i = 0; i < f->Lista->topLevelItemCount(); ++i) {
                    const QTreeWidgetItem* it = f->Lista->topLevelItem(i);
                    lineas << it->text(0) + u'|' + it->text(1) + u'|' + QString::number(it->data(2, Qt::UserRole).toDouble());
                }
                monto = f->txtMonto->text();
                return int(QDialog::Rejected);
            },
            QStringLiteral("FrmIngEgr"));
        r.cmdLiquidar->click();
        guion().verificar();
        fijar_reloj(std::nullopt);
        QVERIFY(!ingreso);
        QCOMPARE(lineas, QStringList{QStringLiteral("2.1.09|Pago de IGTF de Ventas al 15/02/2019|31.5")});
        QCOMPARE(a_numero(monto), 31.5);
        delete formulario_si_cargado(QStringLiteral("FrmIngEgr"));
    }

    // A stored movement opens whole: the other account of a transfer's income, each line's keys
    // (stored line, movement, worker), an other payee for a movement stored without a kind. Saved
    // again it keeps its account and each line's worker, and its concept as typed; one stored
    // without a concept saves too. A movement gone since it was listed opens without a message
    // and is not rewritten.
    void un_movimiento_guardado_se_carga_y_se_reescribe_entero()
    {
        registrar_formularios_bancos();
        derechos_de_comprobantes();
        Conexion& c = conexion();
        const TransferenciaGuardada par = guardar_transferencia(c, traspaso_b1_b2(QStringLiteral("DP"), QStringLiteral("95")));
        traspaso().banco_desde_asiento = 1;
        traspaso().pago_desde_asiento = 1;
        traspaso().banco_cuenta = QStringLiteral("B2");
        contexto_menu().banco_movimiento = par.id_ingreso;
        contexto_menu().retenciones_documento.assign(1, QVariantMap{});
        auto* f = qobject_cast<FrmIngEgr*>(formulario(QStringLiteral("FrmIngEgr")));
        QVERIFY(f);
        QCOMPARE(f->cmbBancoIID->currentText(), QStringLiteral("B2"));
        QCOMPARE(f->cmbBancoEID->currentText(), QStringLiteral("B1"));
        QCOMPARE(f->cmbBancoE->currentText(), QStringLiteral("Banco Uno"));
        QCOMPARE(f->Lista->topLevelItem(0)->text(3),
                 texto(QStringLiteral("SELECT id_registro FROM ren_cxc WHERE id_mov = ?"), {par.id_ingreso}));
        QCOMPARE(f->Lista->topLevelItem(0)->text(4), QString::number(par.id_ingreso));
        QVERIFY(f->txtcompEgr->text().isEmpty());
        delete formulario_si_cargado(QStringLiteral("FrmIngEgr"));

        // an expense whose line names a worker, stored without a beneficiary kind
        Comprobante v = egreso(QStringLiteral("DP"), QStringLiteral("96"), 100);
        const int id = guardar_comprobante(c, v).id_mov;
        sql(QStringLiteral("UPDATE enc_cxp SET tipo_benef = NULL, codprov = NULL, id_benef = 1, beneficiario = 'EMPRESA' "
                           "WHERE id_mov = ?"),
            {id});
        sql(QStringLiteral("UPDATE ren_cxp SET id_trab = 7 WHERE id_mov = ?"), {id});
        f = abrir_egreso_guardado(id);
        QVERIFY(f);
        QCOMPARE(f->cmbClasificacion->currentText(), QStringLiteral("Otros"));
        QCOMPARE(f->txtcodBenef->text(), QStringLiteral("1"));
        QCOMPARE(f->Lista->topLevelItem(0)->text(8), QStringLiteral("7"));
        QCOMPARE(f->Lista->topLevelItem(0)->text(2), QStringLiteral("100,00"));
        f->txtconcepto->setText(QStringLiteral("pago de agua"));
        guion()
            .responder_pregunta(Respuesta::No, QStringLiteral("¿Confirma Generar IGTF al movimiento?"))
            .esperar_mensaje(QStringLiteral("Proceso Completado"));
        f->guardar_comprobante();
        guion().verificar();
        QCOMPARE(texto(QStringLiteral("SELECT CONCAT(banco, '|', concepto, '|', tipo_benef, '|', id_benef) FROM enc_cxp WHERE id_mov = ?"),
                       {id}),
                 QStringLiteral("B1|pago de agua|3|1"));
        QCOMPARE(contar(QStringLiteral("SELECT id_trab FROM ren_cxp WHERE id_mov = ?"), {id}), 7);
        delete formulario_si_cargado(QStringLiteral("FrmIngEgr"));

        // without a kind the name is shown as stored; a kind that is no position of the list leaves
        // the list where the opening put it, and the code follows that position
        sql(QStringLiteral("UPDATE enc_cxp SET tipo_benef = NULL, beneficiario = ' EMPRESA  ' WHERE id_mov = ?"), {id});
        f = abrir_egreso_guardado(id);
        QCOMPARE(f->txtDescBenef->text(), QStringLiteral(" EMPRESA  "));
        delete formulario_si_cargado(QStringLiteral("FrmIngEgr"));
        const int al_abrir = abrir_egreso_nuevo(0)->cmbClasificacion->currentIndex();
        delete formulario_si_cargado(QStringLiteral("FrmIngEgr"));
        sql(QStringLiteral("UPDATE enc_cxp SET tipo_benef = 7, codprov = 'P1', id_trabajador = 7 WHERE id_mov = ?"), {id});
        f = abrir_egreso_guardado(id);
        QCOMPARE(f->cmbClasificacion->currentIndex(), al_abrir);
        const QStringList claves{QString(), QStringLiteral("P1"), QStringLiteral("7"), QStringLiteral("1")};
        QCOMPARE(f->txtcodBenef->text(), claves.value(al_abrir));
        QCOMPARE(f->txtDescBenef->text(), QStringLiteral("EMPRESA"));
        delete formulario_si_cargado(QStringLiteral("FrmIngEgr"));
        // a header that cannot be read: the lines and the total are loaded all the same
        sql(QStringLiteral("ALTER TABLE enc_cxp RENAME COLUMN observacion TO observacion_aparte"));
        f = abrir_egreso_guardado(id);
        sql(QStringLiteral("ALTER TABLE enc_cxp RENAME COLUMN observacion_aparte TO observacion"));
        QCOMPARE(f->Lista->topLevelItemCount(), 1);
        QCOMPARE(f->txtMonto->text(), QStringLiteral("100,00"));
        QVERIFY(f->txtconcepto->text().isEmpty());
        delete formulario_si_cargado(QStringLiteral("FrmIngEgr"));

        // the flags: the true value ticks the box, 0 clears it, 1 (another writer's) leaves it as
        // the opening left it
        for (const auto& [guardado, marcada] : {std::pair{-1, true}, std::pair{0, false}, std::pair{1, false}}) {
            sql(QStringLiteral("UPDATE enc_cxp SET diferido = ?, recargo = ? WHERE id_mov = ?"), {guardado, guardado, id});
            f = abrir_egreso_guardado(id);
            QCOMPARE(f->chkDiferido->isChecked(), marcada);
            QCOMPARE(f->chkrecargo->isChecked(), marcada);
            delete formulario_si_cargado(QStringLiteral("FrmIngEgr"));
        }
        sql(QStringLiteral("UPDATE enc_cxp SET diferido = 0, recargo = 0 WHERE id_mov = ?"), {id});

        // the rewrite keeps the stored account whatever the voucher names, and takes a movement
        // stored without a concept
        sql(QStringLiteral("UPDATE enc_cxp SET concepto = '' WHERE id_mov = ?"), {id});
        Comprobante w = cargar_movimiento(c, ClaseMovimiento::Egreso, id);
        w.cuenta = QStringLiteral("B2");
        w.lineas[0].monto = 120;
        modificar_movimiento(c, id, w);
        QCOMPARE(texto(QStringLiteral("SELECT banco FROM enc_cxp WHERE id_mov = ?"), {id}), QStringLiteral("B1"));
        QCOMPARE_MONTO(numero(QStringLiteral("SELECT SUM(monto) FROM ren_cxp WHERE id_mov = ? AND id_trab = 7"), {id}), 120);

        // gone since it was listed: nothing shown, and no rewrite
        sql(QStringLiteral("DELETE FROM ren_cxp WHERE id_mov = ?"), {id});
        sql(QStringLiteral("DELETE FROM enc_cxp WHERE id_mov = ?"), {id});
        f = abrir_egreso_guardado(id);
        QVERIFY(f);
        QCOMPARE(guion().cajas().size(), 0);
        QCOMPARE(f->Lista->topLevelItemCount(), 0);
        QCOMPARE(f->txtMonto->text(), QStringLiteral("0,00"));
        QVERIFY(f->Toolbar1->findChild<QAction*>(QStringLiteral("imp"))->isEnabled());
        try {
            modificar_movimiento(c, id, w);
            QFAIL("a movement that no longer exists was rewritten");
        } catch (const ErrorBD& e) {
            QCOMPARE(e.mensaje(), QStringLiteral("Movimiento contabilizado no puede ser modificado"));
        }
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxp WHERE id_mov = ?"), {id}), 0);
        delete formulario_si_cargado(QStringLiteral("FrmIngEgr"));
        traspaso().banco_desde_asiento = 0;
        traspaso().pago_desde_asiento = 0;
        traspaso().banco_cuenta.clear();
        contexto_menu().banco_movimiento = 0;
    }

    // A new expense: the confirmation (its total as a plain number) comes before the question
    // about a number the account has used already; No to that question writes nothing.
    void confirmacion_antes_del_numero_repetido()
    {
        registrar_formularios_bancos();
        derechos_de_comprobantes();
        empresa().empresa_dnrob = -1;
        guardar_comprobante(conexion(), egreso(QStringLiteral("DP"), QStringLiteral("77"), 10));
        auto* f = abrir_egreso_nuevo(0);
        QVERIFY(f);
        f->chkDTPFecha->setChecked(true);
        f->DTPFecha->setDate(kDia);
        f->cmbFp->setCurrentText(QStringLiteral("DP"));
        f->txtNroDepCh->setText(QStringLiteral("77"));
        f->txtconcepto->setText(QStringLiteral("pago"));
        f->cmbClasificacion->setCurrentIndex(1);
        f->txtcodBenef->setText(QStringLiteral("P1"));
        f->txtDescBenef->setText(QStringLiteral("PROVEEDOR UNO"));
        f->agregar_linea(QStringLiteral("5.1.01"), QStringLiteral("agua"), 1500.5);
        guion()
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma el egreso"))
            .responder_pregunta(Respuesta::No, QStringLiteral("Ya existe un movimiento de fecha: 10/03/2026 total: 10,00"));
        f->guardar_comprobante();
        QCOMPARE(guion().cajas().size(), 2);
        QCOMPARE(guion().cajas()[0].texto, QStringLiteral("¿Confirma el egreso del banco B1\rCon forma de pago DP\rNro dep/cheque 77\r"
                                                          "De Fecha 10/03/2026\rPor un total de  1500.5\rPor concepto de pago"));
        guion().verificar();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxp WHERE nro_mov = '77'")), 1);
        delete formulario_si_cargado(QStringLiteral("FrmIngEgr"));
        traspaso().banco_cuenta.clear();
    }

    // The toolbar's pictures and the line list's columns under the boxes they are typed in.
    void barra_y_columnas_del_formulario()
    {
        registrar_formularios_bancos();
        auto* f = abrir_egreso_nuevo(0);
        QVERIFY(f);
        for (const char* clave : {"act", "anu", "eli", "imp", "igtf", "sal"})
            QVERIFY2(!f->Toolbar1->findChild<QAction*>(QString::fromLatin1(clave))->icon().isNull(), clave);
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        f->resize(900, 600);
        QCoreApplication::processEvents();
        QCOMPARE(f->Lista->columnWidth(0), f->txtCodigo->width());
        QCOMPARE(f->Lista->columnWidth(1), f->txtDescrip->width());
        QCOMPARE(f->Lista->columnWidth(2), f->txtDebe->width());
        // Enter moves on from every header field but the two codes that search with it
        for (QWidget* w : std::initializer_list<QWidget*>{f->cmbFp, f->DTPFecha, f->cmbClasificacion, f->cmbBancoE, f->txtNroDepCh}) {
            w->setFocus();
            QCoreApplication::processEvents();
            QWidget* antes = QApplication::focusWidget();
            QTest::keyClick(antes, Qt::Key_Return);
            QVERIFY2(QApplication::focusWidget() != antes, qPrintable(w->objectName()));
        }
        delete formulario_si_cargado(QStringLiteral("FrmIngEgr"));
        traspaso().banco_cuenta.clear();
    }

    // The transfer form's save asks for a payment form and takes an amount of 0; its
    // confirmation names both accounts and the amount as a plain number; each movement writes
    // its audit row. "Imprimir" shows the expense voucher of the transfer the form was opened on
    // (movement 0 on a new one); an expense that no income names loads nothing.
    void guardar_e_imprimir_desde_el_formulario_de_transferencia()
    {
        transferencia_nueva_del_menu();
        ContextoMenu& m = contexto_menu();
        auto* t = qobject_cast<FrmTransferencia*>(formulario(QStringLiteral("FrmTransferencia")));
        QVERIFY(t);
        t->cmbBancoE->setCurrentIndex(t->cmbBancoEID->findText(QStringLiteral("B1")));
        t->cmbBancoI->setCurrentIndex(t->cmbBancoIID->findText(QStringLiteral("B2")));
        t->chkDTPFecha->setChecked(true);
        t->DTPFecha->setDate(kDia);
        t->cmbFp->setCurrentIndex(-1);
        t->cmbFp->setEditText(QString());
        t->txtNroDepCh->setText(QStringLiteral("4"));
        t->txtconcepto->setText(QStringLiteral("ajuste"));
        t->cmbClasificacion->setCurrentIndex(3);
        t->txtcodBenef->setText(QStringLiteral("1"));
        t->txtDescBenef->setText(QStringLiteral("EMPRESA"));
        struct Caso {
            const char* forma;
            const char* monto;
            const char* mensaje;
        };
        for (const Caso& k : {Caso{"", "0", "Debe especificar una forma de pago"}, Caso{"DP", " ", "Debe especificar un monto"}}) {
            t->cmbFp->setEditText(QString::fromLatin1(k.forma));
            t->txtMonto->setText(QString::fromLatin1(k.monto));
            guion().esperar_mensaje(QString::fromUtf8(k.mensaje));
            t->cmdAdd->click();
            guion().verificar();
        }
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxp")), 0);
        t->txtMonto->setText(QStringLiteral("0"));
        vaciar({QStringLiteral("trab_auditoria")});
        guion()
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma el egreso del banco"))
            .responder_pregunta(Respuesta::No, QStringLiteral("IGTF"))
            .responder_pregunta(Respuesta::No, QStringLiteral("¿Desea imprimir comprobante de egreso?"));
        t->cmdAdd->click();
        QCOMPARE(guion().cajas()[0].texto, QStringLiteral("¿Confirma el egreso del banco Banco Uno\rAl banco Banco Dos\rCon forma de pago DP\r"
                                                          "Nro dep/cheque 4\rDe Fecha 10/03/2026\rPor un total de  0\r"
                                                          "Por concepto de ajuste\rBeneficiario EMPRESA"));
        guion().verificar();
        const int id = valor(QStringLiteral("SELECT id_mov FROM enc_cxp WHERE banco = 'B1' AND banco_ing = 'B2'")).toInt();
        QVERIFY(id > 0);
        QCOMPARE_MONTO(numero(QStringLiteral("SELECT SUM(monto) FROM ren_cxp WHERE id_mov = ?"), {id}), 0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = "
                                       "'Registró Transferencia Banco Dos al Banco Unofecha 10/03/2026 monto 0'")),
                 2);
        delete formulario_si_cargado(QStringLiteral("FrmTransferencia"));

        // the voucher of the form's transfer: 0 on a new one, the loaded expense's id otherwise
        const auto voucher = [&](int modo) {
            m.banco_modo = modo;
            auto* f = qobject_cast<FrmTransferencia*>(formulario(QStringLiteral("FrmTransferencia")));
            int movimiento = -1, tipo = 0;
            QString titulo = QStringLiteral("sin mostrar");
            // the voucher form, shown modally, read and closed
            QTimer::singleShot(0, [&] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* c = qobject_cast<FrmCIngEgr*>(w)) {
                        movimiento = static_cast<int>(contexto_menu().banco_movimiento);
                        tipo = traspaso().busqueda_tipo;
                        titulo = c->hoja().texto(1, 6);
                        c->close();
                    }
            });
            f->cmdImprimir->click();
            delete formulario_si_cargado(QStringLiteral("FrmTransferencia"));
            return QStringLiteral("%1|%2|%3").arg(tipo).arg(movimiento).arg(titulo);
        };
        QCOMPARE(voucher(0), QStringLiteral("2|0|"));
        QCOMPARE(voucher(id), QStringLiteral("2|%1|Comprobante de Egreso Nro %1").arg(id));

        // the voucher shown from the form leaves its movement handed over: "Actualizar" then does
        // nothing and says nothing, the stored transfer stays as it is
        m.banco_movimiento = 0;
        m.banco_modo = id;
        t = qobject_cast<FrmTransferencia*>(formulario(QStringLiteral("FrmTransferencia")));
        QTimer::singleShot(0, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* c = qobject_cast<FrmCIngEgr*>(w))
                    c->close();
        });
        t->cmdImprimir->click();
        QCOMPARE(int(m.banco_movimiento), id);
        const int egresos = contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxp"));
        t->cmdAdd->click();
        guion().verificar();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxp")), egresos);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxp WHERE id_mov = ?"), {id}), 1);
        delete formulario_si_cargado(QStringLiteral("FrmTransferencia"));
        m.banco_movimiento = 0;
        m.banco_modo = 0;

        // "No Endosable" is written when the box gains the focus, with the value it has then
        guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("PRO"), QStringLiteral("Ne"), 0);
        t = qobject_cast<FrmTransferencia*>(formulario(QStringLiteral("FrmTransferencia")));
        const auto ne = [] { return leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("PRO"), QStringLiteral("Ne")).toInt(); };
        t->ChkEndosable->click();
        QCOMPARE(ne(), 0);
        QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(t->ChkEndosable, &entra);
        QCOMPARE(ne(), 1);

        // a confirmed save whose writes fail shows the error and closes the form, nothing kept
        t->cmbBancoE->setCurrentIndex(t->cmbBancoEID->findText(QStringLiteral("B1")));
        t->cmbBancoI->setCurrentIndex(t->cmbBancoIID->findText(QStringLiteral("B2")));
        t->chkDTPFecha->setChecked(true);
        t->DTPFecha->setDate(kDia);
        t->cmbFp->setEditText(QStringLiteral("CH"));
        t->txtNroDepCh->setText(QStringLiteral("77"));
        t->txtMonto->setText(QStringLiteral("10"));
        t->txtconcepto->setText(QStringLiteral("cheque"));
        t->cmbClasificacion->setCurrentIndex(3);
        t->txtcodBenef->setText(QStringLiteral("1"));
        t->txtDescBenef->setText(QStringLiteral("EMPRESA"));
        sql(QStringLiteral("DROP TABLE cb_nro_cheques"));
        guion()
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma el egreso del banco"))
            .responder_pregunta(Respuesta::No, QStringLiteral("IGTF"))
            .esperar_mensaje();
        t->cmdAdd->click();
        guion().verificar();
        sql(QStringLiteral("CREATE TABLE cb_nro_cheques (id_cb VARCHAR(30) NOT NULL, numero INT NOT NULL, "
                           "usado SMALLINT NOT NULL, PRIMARY KEY (id_cb, numero))"));
        QCOMPARE(t->result(), int(QDialog::Accepted));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxp")), egresos);
        delete formulario_si_cargado(QStringLiteral("FrmTransferencia"));

        // an expense that no income names: the form looks like a new transfer, without a message
        const int suelto = guardar_comprobante(conexion(), egreso(QStringLiteral("DP"), QStringLiteral("72"), 10)).id_mov;
        m.banco_modo = suelto;
        t = qobject_cast<FrmTransferencia*>(formulario(QStringLiteral("FrmTransferencia")));
        QCOMPARE(guion().cajas().size(), 0);
        QVERIFY(t->txtNroDepCh->text().isEmpty());
        QVERIFY(t->lblidMov->text().isEmpty());
        delete formulario_si_cargado(QStringLiteral("FrmTransferencia"));
        m.banco_modo = 0;
        m.banco_movimiento = 0;
    }

    // The transfer on screen: "No Endosable" is written as the user comes to the box, with the
    // value it has then; the window losing the focus and getting it back writes nothing, so a
    // tick not carried to a next visit is not stored and the next transfer opens without it.
    void no_endosable_al_llegar_a_la_casilla()
    {
        transferencia_nueva_del_menu();
        const auto ne = [] { return leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("PRO"), QStringLiteral("Ne"), -1).toInt(); };
        const auto abrir = [] {
            auto* t = qobject_cast<FrmTransferencia*>(formulario(QStringLiteral("FrmTransferencia")));
            if (t) {
                t->show();
                t->activateWindow();
            }
            return t;
        };
        guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("PRO"), QStringLiteral("Ne"), 0);
        FrmTransferencia* t = abrir();
        QVERIFY(t);
        QVERIFY(QTest::qWaitForWindowActive(t));
        QVERIFY(!t->ChkEndosable->isChecked());
        // the user comes to the box: its value then, unticked, is written; the tick waits
        t->ChkEndosable->setFocus(Qt::TabFocusReason);
        QCOMPARE(ne(), 0);
        QTest::keyClick(t->ChkEndosable, Qt::Key_Space);
        QVERIFY(t->ChkEndosable->isChecked());
        QCOMPARE(ne(), 0);
        // another window takes the focus and hands it back to the box: nothing is written
        QVERIFY(otra_ventana_toma_el_foco(t));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(t->ChkEndosable));
        QCOMPARE(ne(), 0);
        t->close();
        QTRY_VERIFY(!formulario_si_cargado(QStringLiteral("FrmTransferencia")));
        QCOMPARE(ne(), 0);
        t = abrir();
        QVERIFY(t);
        QVERIFY(QTest::qWaitForWindowActive(t));
        QVERIFY(!t->ChkEndosable->isChecked());
        // ticked, left and come back to by Tab: the tick is written on the return
        t->ChkEndosable->setFocus(Qt::TabFocusReason);
        QTest::keyClick(t->ChkEndosable, Qt::Key_Space);
        QTest::keyClick(t->ChkEndosable, Qt::Key_Tab);
        QCOMPARE(ne(), 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(t->ChkEndosable));
        QCOMPARE(ne(), 1);
        delete formulario_si_cargado(QStringLiteral("FrmTransferencia"));
    }
};

MORVEL_TEST_DB(PruebaComprobantesBanco)
#include "prueba_comprobantes_banco.moc"
