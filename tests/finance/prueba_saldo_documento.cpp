// Two workstations paying or collecting the same document: every save that applies money to a
// document's balance reads it again with the document locked, so the second save, made on a
// balance that is no longer owed, is refused naming the document and its balance, and what is
// paid never goes above what is owed. One table of every save that pays a document, and the
// same refusal with two connections saving at the same moment.
#include "core/ajustes_empresa.h"
#include "core/negocio/anticipos.h"
#include "core/db/unidad_trabajo.h"
#include "core/negocio/cobros.h"
#include "core/negocio/cobros_cliente.h"
#include "core/negocio/pagos.h"
#include "core/negocio/pagos_documento.h"
#include "core/negocio/saldo_documento.h"
#include "core/entorno.h"
#include "core/traspaso.h"
#include "finance/payables/cuentas_pagar.h"
#include "integration/movimientos_lote.h"
#include "sales/caja/abono_caja.h"
#include "sales/caja/cobro_caja.h"
#include "sales/caja/cobro_pendientes.h"
#include "sales/consignacion.h"
#include "tests/core/apoyo_negocio.h"

#include <QSemaphore>
#include <QThread>

#include <functional>

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QDate kDia(2024, 5, 10);

void venta(const QString& tipo, int numero, double total)
{
    insertar(QStringLiteral("encventa"),
             {{"tipo_doc", tipo}, {"numero", numero}, {"tipo", "V"}, {"codcli", "123"}, {"fecha_emision", kDia},
              {"total", total}, {"subtotal", total}, {"tiva", 0}, {"texcenta", 0}, {"porc_ret_iva", 0}, {"total_islr", 0},
              {"total_islr2", 0}, {"porc_dcto", 0}, {"status", "PENDIENTE"}, {"sta_pago", "PENDIENTE"}, {"mig", 0}});
}

void compra(const QString& numero, double total)
{
    insertar(QStringLiteral("enccompra"),
             {{"tipo_doc", "FC"}, {"numero", numero}, {"codprov", "P1"}, {"fecha_emision", kDia}, {"fecha_declaracion", kDia},
              {"total", total}, {"subtotal", total}, {"total_excento", 0}, {"tiva", 0}, {"tiva_adi", 0}, {"dolar", 0},
              {"total_islr", 0}, {"porc_ret_islr", 0}, {"ret_stndo", 0}, {"total_islr2", 0}, {"porc_ret_islr2", 0},
              {"ret_stndo2", 0}, {"porc_ret_iva", 0}, {"status", "PENDIENTE"}, {"mig", 0}});
}

EntradaPagoDocumento cobro_dialogo(double saldo_visto)
{
    EntradaPagoDocumento e;
    e.documento_tipo = QStringLiteral("FV");
    e.documento_numero = QStringLiteral("1");
    e.cliente_tipo = QStringLiteral("V");
    e.cliente_codigo = QStringLiteral("123");
    e.cuenta = QStringLiteral("B1");
    e.forma = QStringLiteral("DP");
    e.nro_mov = QStringLiteral("555");
    e.beneficiario = QStringLiteral("Cliente Uno");
    e.fecha = kDia;
    e.monto = saldo_visto;
    e.saldo = saldo_visto;
    return e;
}

EntradaPagoDocumento pago_dialogo(double saldo_visto)
{
    EntradaPagoDocumento e;
    e.documento_tipo = QStringLiteral("FC");
    e.documento_numero = QStringLiteral("1");
    e.proveedor = QStringLiteral("P1");
    e.fecha_documento = kDia;
    e.cuenta = QStringLiteral("B1");
    e.forma = QStringLiteral("DP");
    e.nro_mov = QStringLiteral("15");
    e.beneficiario = QStringLiteral("PROVEEDOR UNO");
    e.fecha = kDia;
    e.monto = saldo_visto;
    e.saldo = saldo_visto;
    return e;
}

// The supplier payment of the payables window, by deposit from B1, of `monto` over no document yet.
PagoProveedor pago_a_proveedor(const QString& numero_mov, double monto)
{
    PagoProveedor p;
    p.proveedor = QStringLiteral("P1");
    p.nombre_proveedor = p.beneficiario = QStringLiteral("PROVEEDOR UNO");
    p.fecha = kDia;
    p.forma = QStringLiteral("DP");
    p.numero = numero_mov;
    p.cuenta = QStringLiteral("B1");
    p.texto_cuenta = QStringLiteral("Banco");
    p.monto = monto;
    return p;
}

// An advance of the client V 123 (money paid into the cash box CJ naming it) and of the supplier P1
// (money received in CJ naming it), as the advance forms write them.
void anticipo_cliente_en_caja(int id_mov, double monto)
{
    insertar(QStringLiteral("enc_cxp"), {{"id_mov", id_mov}, {"banco", "CJ"}, {"fecha", kDia}, {"tipo_mov", "EF"}, {"nro_mov", "A1"},
                                         {"tipo", "V"}, {"codcli", "123"}, {"beneficiario", "CLIENTE UNO"}, {"status", "PENDIENTE"},
                                         {"anticipo", -1}, {"mig", 0}});
    insertar(QStringLiteral("ren_cxp"), {{"id_mov", id_mov}, {"descripcion", "ANTICIPO DE CLIENTES"}, {"monto", monto}, {"tp_id", 0}});
}

void anticipo_proveedor_en_caja(int id_mov, double monto)
{
    insertar(QStringLiteral("enc_cxc"), {{"id_mov", id_mov}, {"banco", "CJ"}, {"fecha", kDia}, {"tipo_mov", "EF"}, {"nro_mov", "A1"},
                                         {"codprov", "P1"}, {"beneficiario", "PROVEEDOR UNO"}, {"status", "PENDIENTE"},
                                         {"anticipo", 0}, {"mig", 0}});
    insertar(QStringLiteral("ren_cxc"), {{"id_mov", id_mov}, {"descripcion", "Anticipo"}, {"monto", monto}});
}

// The client's advance drawn on by the advance payment form for FV `numero`.
EntradaPagoAnticipo pago_con_anticipo_cliente(int numero, double abono)
{
    EntradaPagoAnticipo e;
    e.cliente_tipo = QStringLiteral("V");
    e.cliente_codigo = QStringLiteral("123");
    e.beneficiario = QStringLiteral("CLIENTE UNO");
    e.caja = QStringLiteral("CJ");
    e.fecha = kDia;
    e.documentos = {{QStringLiteral("FV"), QString::number(numero), QStringLiteral("1.000,00"), 1000, abono}};
    return e;
}

// What is applied to the document (sales: FV 1, purchases: FC 1 of P1, consignment: special
// payments of NE 1) and what it owes.
double pagado_venta() { return numero(QStringLiteral("SELECT COALESCE(SUM(monto), 0) FROM ren_cxc WHERE tipo_doc = 'FV' AND numero = 1")); }
double pagado_compra()
{
    return numero(QStringLiteral("SELECT COALESCE(SUM(monto), 0) FROM ren_cxp WHERE tipo_doc = 'FC' AND numero = '1' AND codprov = 'P1'"));
}
double pagado_consignacion()
{
    return numero(QStringLiteral("SELECT COALESCE(SUM(monto), 0) FROM abonone WHERE tipo_doc = 'NE' AND num_doc = 1"));
}

enum class Lado { Venta, Compra, Consignacion };

struct Camino {
    const char* nombre;
    Lado lado;
    std::function<void()> guardar;  // one workstation's save, on the balance its form showed
    bool rechazo_esperado;          // false: the save keeps the second amount as a surplus
};

}  // namespace

class PruebaSaldoDocumento : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaPrueba> empresa_;

    // The other workstation: on a connection of its own, in one transaction, `escribir` locks what
    // it pays and writes its payment; the transaction is held 400 ms more and committed, while
    // `guardar` runs on this workstation's connection (and waits for it). The other's error, if any.
    QString con_otra_estacion(const std::function<void(Conexion&)>& escribir, const std::function<void()>& guardar)
    {
        QSemaphore tomado;
        QString error_otra;
        std::unique_ptr<QThread> hilo(QThread::create([&] {
            try {
                Conexion otra;
                empresa_->abrir_otra(otra);
                otra.iniciar_transaccion();
                escribir(otra);
                tomado.release();
                QThread::msleep(400);  // this workstation's save is waiting now
                otra.confirmar();
            } catch (const ErrorBD& e) {
                error_otra = e.mensaje();
                tomado.release();
            }
        }));
        hilo->start();
        if (!tomado.tryAcquire(1, 30000))
            error_otra = QStringLiteral("la otra estación no empezó");
        else
            guardar();
        hilo->wait();
        return error_otra;
    }

    void limpiar()
    {
        vaciar({QStringLiteral("ren_cxc"), QStringLiteral("enc_cxc"), QStringLiteral("ren_cxp"), QStringLiteral("enc_cxp"),
                QStringLiteral("abonone"), QStringLiteral("renventa"), QStringLiteral("encventa"), QStringLiteral("enccompra")});
        venta(QStringLiteral("FV"), 1, 1000);
        venta(QStringLiteral("NE"), 1, 100);
        insertar(QStringLiteral("renventa"), {{"tipo_doc", "NE"}, {"numero", 1}, {"codart", "A1"}, {"cantidad", 2}, {"dolar_ref", 50}});
        compra(QStringLiteral("1"), 1000);
    }

private slots:
    void initTestCase()
    {
        empresa_ = std::make_unique<EmpresaPrueba>(Esquema::Iniciada);
        sin_claves_foraneas();  // the consignment line names no article
        sql(QStringLiteral("INSERT INTO iva (Tipoiva, fechad, valor) VALUES ('A', ?, 16)"), {QDate(2020, 1, 1)});
        insertar(QStringLiteral("proveedor"), {{"codprov", "P1"}, {"tipo", "J"}, {"codigo", "301"}, {"nombre", "PROVEEDOR UNO"},
                                               {"cc_cxp", "2.1.01"}});
        insertar(QStringLiteral("clientes"), {{"tipo", "V"}, {"codigo", "123"}, {"razonsocial", "CLIENTE UNO"}, {"cc_cxc", "1.1.03"}});
        sql(QStringLiteral("INSERT INTO bancos (id_banco, descripcion) VALUES (2, 'Banco Dos')"));
        sql(QStringLiteral("INSERT INTO cuentas_bancarias (codigo, descripcion, caja, id_banco) VALUES ('B1', 'Banco', 0, 1), "
                           "('CJ', 'Caja', -1, NULL)"));
        sesion().usuario_nombre = QStringLiteral("Tester");
        fijar_reloj(QDateTime(kDia, QTime(10, 0)));
        AjustesEmpresa& a = empresa();
        a.empresa_cc_oi = QStringLiteral("7.1.01");
        a.empresa_cc_oe = QStringLiteral("8.1.01");
        a.empresa_porc_igtf = 0;
        a.empresa_correlativo = 0;
        a.empresa_abono = 0;
        a.mm_activo = 0;
    }
    void cleanupTestCase() { empresa_.reset(); }

    // Each save that pays a document, made twice on the balance its form read before either:
    // the second is refused, naming the document and its balance, and leaves nothing; or, where
    // the save's rules keep an amount beyond the balance as a surplus, the document line is
    // capped. Either way the document is never paid above what it owes.
    void segundo_pago_con_saldo_viejo()
    {
        Conexion& c = conexion();
        const std::vector<Camino> caminos = {
            {"diálogo de pagos, cobro", Lado::Venta, [&] { guardar_cobro_documento(c, cobro_dialogo(1000)); }, true},
            {"diálogo de pagos, pago", Lado::Compra, [&] { guardar_pago_documento(c, pago_dialogo(1000)); }, true},
            {"diálogo de pagos, pago con diferencia", Lado::Compra,
             [&] {
                 EntradaPagoDocumento e = pago_dialogo(1000);
                 e.monto = 1200;
                 e.cambio = -200;  // "Resta:" of a payment above the balance shown
                 guardar_pago_documento(c, e);
             },
             true},
            {"cuentas por cobrar, documentos marcados", Lado::Venta,
             [&] {
                 EntradaCobroMarcados e;
                 e.cliente_tipo = QStringLiteral("V");
                 e.cliente_codigo = QStringLiteral("123");
                 e.cliente_nombre = QStringLiteral("CLIENTE UNO");
                 e.forma = QStringLiteral("DP");
                 e.cuenta = QStringLiteral("B1");
                 e.nro_mov = QStringLiteral("77");
                 e.fecha = kDia;
                 e.monto = 1000;
                 DocumentoMarcado d;
                 d.tipo_doc = QStringLiteral("FV");
                 d.numero = 1;
                 d.emision = kDia;
                 d.monto_cobrar = 1000;
                 e.documentos = {d};
                 guardar_cobro_marcados(c, e);
             },
             true},
            {"cuentas por pagar, pago a proveedor", Lado::Compra,
             [&] {
                 PagoProveedor p = pago_a_proveedor(QStringLiteral("88"), 1000);
                 DocumentoPago d;
                 d.tipo = QStringLiteral("FC");
                 d.numero = QStringLiteral("1");
                 d.emision_texto = QStringLiteral("10/05/2024");
                 d.neto = d.saldo = 1000;
                 d.marcado = true;
                 p.documentos = {d};
                 guardar_pago_proveedor(c, p);
             },
             true},
            {"abonos repartidos a mano", Lado::Venta,
             [&] {
                 EntradaAbonos e;
                 e.parte = QStringLiteral("V 123");
                 e.beneficiario = QStringLiteral("CLIENTE UNO");
                 e.cuenta = QStringLiteral("B1");
                 e.forma = QStringLiteral("DP");
                 e.nro_mov = QStringLiteral("99");
                 e.fecha = kDia;
                 e.documentos = {{QStringLiteral("FV"), QStringLiteral("1"), 1000, 1000, kDia}};
                 guardar_abonos(c, e);
             },
             true},
            {"anticipo de cliente aplicado a documentos", Lado::Venta,
             [&] {
                 if (valor(QStringLiteral("SELECT COUNT(*) FROM enc_cxp WHERE id_mov = 501")).toInt() == 0)
                     anticipo_cliente_en_caja(501, 3000);
                 EntradaPagoAnticipo e;
                 e.cliente_tipo = QStringLiteral("V");
                 e.cliente_codigo = QStringLiteral("123");
                 e.beneficiario = QStringLiteral("CLIENTE UNO");
                 e.caja = QStringLiteral("CJ");
                 e.fecha = kDia;
                 e.documentos = {{QStringLiteral("FV"), QStringLiteral("1"), QStringLiteral("1.000,00"), 1000, 1000}};
                 guardar_pago_anticipo(c, e);
             },
             true},
            {"anticipo de proveedor aplicado a la factura", Lado::Compra,
             [&] {
                 if (valor(QStringLiteral("SELECT COUNT(*) FROM enc_cxc WHERE id_mov = 500")).toInt() == 0) {
                     insertar(QStringLiteral("enc_cxc"), {{"id_mov", 500}, {"banco", "CJ"}, {"fecha", kDia}, {"tipo_mov", "EF"},
                                                          {"nro_mov", "A1"}, {"codprov", "P1"}, {"beneficiario", "PROVEEDOR UNO"},
                                                          {"status", "PENDIENTE"}, {"anticipo", 0}});
                     insertar(QStringLiteral("ren_cxc"), {{"id_mov", 500}, {"descripcion", "Anticipo"}, {"monto", 3000}});
                 }
                 aplicar_anticipo_factura(c, QStringLiteral("P1"), 500, QStringLiteral("FC"), QStringLiteral("1"), 1000, kDia, kDia);
             },
             true},
            {"caja, cobro de un documento", Lado::Venta,
             [&] {
                 CobroCaja k;
                 k.documento = {QStringLiteral("FV"), 1, 1000, QStringLiteral("V"), QStringLiteral("123"), QStringLiteral("CLIENTE UNO")};
                 k.caja = QStringLiteral("CJ");
                 k.fecha = kDia;
                 k.pendiente = 1000;
                 k.tp_unico = 1;
                 k.tipo_unico = QStringLiteral("EF");
                 k.monto_unico = 1000;
                 guardar_cobro_caja(c, k);
             },
             true},
            {"caja, pago de un documento en una línea", Lado::Venta,
             [&] {
                 AbonoCaja k;
                 k.documento = {QStringLiteral("FV"), 1, 1000, QStringLiteral("V"), QStringLiteral("123"), QStringLiteral("CLIENTE UNO")};
                 k.caja = QStringLiteral("CJ");
                 k.fecha = kDia;
                 LineaAbonoCaja l;
                 l.numero = QStringLiteral("1");
                 l.tp_id = 1;
                 l.fecha = kDia;
                 l.monto = 1000;
                 k.lineas = {l};
                 guardar_abono_caja(c, k);
             },
             true},
            {"caja, cobro de documentos pendientes", Lado::Venta,
             [&] {
                 CobroPendientes k;
                 k.cliente_tipo = QStringLiteral("V");
                 k.cliente_codigo = QStringLiteral("123");
                 k.cliente_nombre = QStringLiteral("CLIENTE UNO");
                 k.caja = QStringLiteral("CJ");
                 k.fecha = kDia;
                 k.concepto = QStringLiteral("Cobro");
                 k.numero = QStringLiteral("1");
                 k.tp_id = 1;
                 DocumentoPendiente d;
                 d.tipo_doc = QStringLiteral("FV");
                 d.numero = 1;
                 d.fecha = kDia;
                 d.total = d.saldo = d.abono = 1000;
                 k.filas = {d};
                 guardar_cobro_pendientes(c, k);
             },
             true},
            {"consignación, abono especial", Lado::Consignacion,
             [&] {
                 AbonoEspecial a;
                 a.fp = QStringLiteral("EF");
                 a.numero = QStringLiteral("1");
                 a.id_banco = 2;
                 a.fecha = kDia;
                 a.monto = 100;
                 a.tipo_doc = QStringLiteral("NE");
                 a.num_doc = 1;
                 guardar_abono_especial(c, a);
             },
             true},
            {"cobranza en lotes", Lado::Venta,
             [&] {
                 CobranzaLote l;
                 l.cuenta = QStringLiteral("B1");
                 l.fecha = kDia;
                 l.forma = QStringLiteral("DP");
                 l.numero = QStringLiteral("5");
                 l.concepto = QStringLiteral("Cobranza");
                 l.beneficiario = QStringLiteral("CLIENTE UNO");
                 l.tipo_benef = 0;
                 l.clave_benef = QStringLiteral("V 123");
                 l.cuenta_contable = QStringLiteral("1.1.03");
                 l.documentos = {{QStringLiteral("FV"), QStringLiteral("1"), 1000}};
                 guardar_cobranza_lote(c, l);
             },
             true},
            {"carga de pagos en lote", Lado::Venta,
             [&] {
                 insertar_movimiento_pago_lote(QStringLiteral("B1"), kDia, QStringLiteral("TR"), QStringLiteral("10052024"),
                                               QStringLiteral("ABONOS A FACTURAS ANTERIORES"), QStringLiteral("CLIENTE UNO"), 0,
                                               QVariant(), QVariant(), QStringLiteral("V 123"), QVariant(), QStringLiteral("N/A"),
                                               1000, QStringLiteral("1.1.03"), QStringLiteral("FV"), 1);
             },
             true},
        };
        QStringList fallas;  // every path is tried; the faults of all are reported together
        for (const Camino& k : caminos) {
            limpiar();
            const QString nombre = QString::fromUtf8(k.nombre);
            const auto pagado = [&] {
                return k.lado == Lado::Venta ? pagado_venta() : k.lado == Lado::Compra ? pagado_compra() : pagado_consignacion();
            };
            const double debido = k.lado == Lado::Consignacion ? 100 : 1000;
            const auto filas = [] {
                return numero(QStringLiteral("SELECT (SELECT COUNT(*) FROM ren_cxc) + (SELECT COUNT(*) FROM ren_cxp) + "
                                             "(SELECT COUNT(*) FROM abonone)"));
            };
            try {
                k.guardar();
            } catch (const ErrorBD& e) {
                fallas << nombre + QStringLiteral(": el primer pago falló: ") + e.mensaje();
                continue;
            }
            if (!igual(pagado(), debido))
                fallas << nombre + QStringLiteral(": el primer pago dejó %1").arg(pagado());
            const double antes = filas();
            QString rechazo;
            try {
                k.guardar();
            } catch (const ErrorBD& e) {
                rechazo = e.mensaje();
            }
            const QString doc = k.lado == Lado::Venta ? QStringLiteral("FV 1") : k.lado == Lado::Compra ? QStringLiteral("FC 1")
                                                                                                        : QStringLiteral("NE 1");
            if (k.rechazo_esperado && rechazo.isEmpty())
                fallas << nombre + QStringLiteral(": el segundo pago no fue rechazado");
            else if (k.rechazo_esperado && !rechazo.contains(doc))
                fallas << nombre + QStringLiteral(": el rechazo no nombra el documento: ") + rechazo;
            else if (k.rechazo_esperado && filas() != antes)  // nothing of the refused save is left
                fallas << nombre + QStringLiteral(": el pago rechazado dejó renglones");
            else if (!k.rechazo_esperado && !rechazo.isEmpty())
                fallas << nombre + QStringLiteral(": ") + rechazo;
            if (!igual(pagado(), debido))
                fallas << nombre + QStringLiteral(": pagado %1 de %2").arg(pagado()).arg(debido);
        }
        QVERIFY2(fallas.isEmpty(), qPrintable(fallas.join(QStringLiteral("\n"))));
        // the message gives the balance the document has now
        limpiar();
        guardar_cobro_documento(c, cobro_dialogo(600));
        try {
            guardar_cobro_documento(c, cobro_dialogo(1000));
            QFAIL("el cobro por encima del saldo no fue rechazado");
        } catch (const SaldoExcedido& e) {
            QCOMPARE(e.mensaje(), QStringLiteral("El monto 1.000,00 supera el saldo del documento FV 1, que es 400,00 (otra estación "
                                                 "pudo haberlo pagado o cobrado). No se guardó el movimiento."));
            QCOMPARE_MONTO(e.saldo, 400);
        }
        // a correction counts its own earlier lines as not paid
        const int id = valor(QStringLiteral("SELECT MIN(id_mov) FROM enc_cxc")).toInt();
        EntradaPagoDocumento e = cobro_dialogo(1000);
        e.id_mov = id;
        guardar_cobro_documento(c, e);
        QCOMPARE_MONTO(pagado_venta(), 1000);
        QCOMPARE_MONTO(saldo_documento_venta(QStringLiteral("FV"), 1), 0);
    }

    // Two connections at the same moment: the other workstation holds the document while it
    // writes its payment and commits; this workstation's save, made on the balance it read
    // before, waits for it, reads the balance again and is refused.
    void dos_estaciones_a_la_vez()
    {
        for (const bool es_compra : {true, false}) {
            limpiar();
            QString rechazo;
            const QString error_otra = con_otra_estacion(
                [&](Conexion& otra) {
                    const QString bloqueo = otra.es_mysql() ? QStringLiteral(" FOR UPDATE") : QString();
                    if (es_compra) {
                        Recordset rs;
                        rs.abrir(otra, QStringLiteral("SELECT 1 FROM enccompra WHERE tipo_doc = 'FC' AND numero = '1' AND codprov = 'P1'") +
                                           bloqueo);
                        otra.ejecutar(QStringLiteral("INSERT INTO enc_cxp (id_mov, banco, fecha, tipo_mov, codprov, status, anticipo) "
                                                     "VALUES (900, 'B1', ?, 'DP', 'P1', 'PENDIENTE', 0)"),
                                      {kDia});
                        otra.ejecutar(QStringLiteral("INSERT INTO ren_cxp (id_mov, tipo_doc, numero, codprov, descripcion, monto) "
                                                     "VALUES (900, 'FC', '1', 'P1', 'Pago', 1000)"));
                    } else {
                        Recordset rs;
                        rs.abrir(otra, QStringLiteral("SELECT 1 FROM encventa WHERE tipo_doc = 'FV' AND numero = 1") + bloqueo);
                        otra.ejecutar(QStringLiteral("INSERT INTO enc_cxc (id_mov, banco, fecha, tipo_mov, tipo, codcli, status, anticipo) "
                                                     "VALUES (900, 'B1', ?, 'DP', 'V', '123', 'PENDIENTE', 0)"),
                                      {kDia});
                        otra.ejecutar(QStringLiteral("INSERT INTO ren_cxc (id_mov, tipo_doc, numero, descripcion, monto) "
                                                     "VALUES (900, 'FV', 1, 'Cobro', 1000)"));
                    }
                },
                [&] {
                    try {
                        if (es_compra)
                            guardar_pago_documento(conexion(), pago_dialogo(1000));
                        else
                            guardar_cobro_documento(conexion(), cobro_dialogo(1000));
                    } catch (const SaldoExcedido& e) {
                        rechazo = e.mensaje();
                    }
                });
            QVERIFY2(error_otra.isEmpty(), qPrintable(error_otra));
            QVERIFY2(!rechazo.isEmpty(), es_compra ? "el segundo pago no fue rechazado" : "el segundo cobro no fue rechazado");
            QCOMPARE_MONTO(es_compra ? pagado_compra() : pagado_venta(), 1000);
            const double saldo = es_compra ? calcular_deuda_compra(QStringLiteral("FC"), QStringLiteral("1"), QStringLiteral("P1")) -
                                                 total_pagado_proveedor(QStringLiteral("FC"), QStringLiteral("1"), QStringLiteral("P1"))
                                           : saldo_documento_venta(QStringLiteral("FV"), 1);
            QCOMPARE_MONTO(saldo, 0);
        }
    }

    // A supplier payment of several purchases while the other workstation holds one of them (not
    // the first) and pays it in full: the payment waits for it, finds that purchase paid and is
    // refused naming it; none of its lines or statuses is written.
    void pago_de_varias_compras_con_una_pagada_a_la_vez()
    {
        limpiar();
        compra(QStringLiteral("2"), 500);
        compra(QStringLiteral("3"), 300);
        PagoProveedor p = pago_a_proveedor(QStringLiteral("89"), 1800);
        for (const auto& [numero, saldo] : {std::pair{"1", 1000.0}, {"2", 500.0}, {"3", 300.0}}) {
            DocumentoPago d;
            d.tipo = QStringLiteral("FC");
            d.numero = QString::fromLatin1(numero);
            d.emision_texto = QStringLiteral("10/05/2024");
            d.neto = d.saldo = saldo;
            d.marcado = true;
            p.documentos.push_back(d);
        }
        QString rechazo;
        const QString error_otra = con_otra_estacion(
            [&](Conexion& otra) {
                Recordset rs;
                rs.abrir(otra, QStringLiteral("SELECT 1 FROM enccompra WHERE tipo_doc = 'FC' AND numero = '2' AND codprov = 'P1'") +
                                   (otra.es_mysql() ? QStringLiteral(" FOR UPDATE") : QString()));
                otra.ejecutar(QStringLiteral("INSERT INTO enc_cxp (id_mov, banco, fecha, tipo_mov, codprov, status, anticipo) "
                                             "VALUES (900, 'B1', ?, 'DP', 'P1', 'PENDIENTE', 0)"),
                              {kDia});
                otra.ejecutar(QStringLiteral("INSERT INTO ren_cxp (id_mov, tipo_doc, numero, codprov, descripcion, monto) "
                                             "VALUES (900, 'FC', '2', 'P1', 'Pago', 500)"));
            },
            [&] {
                try {
                    guardar_pago_proveedor(conexion(), p);
                } catch (const SaldoExcedido& e) {
                    rechazo = e.mensaje();
                }
            });
        QVERIFY2(error_otra.isEmpty(), qPrintable(error_otra));
        QCOMPARE(rechazo, QStringLiteral("El monto 500,00 supera el saldo del documento FC 2, que es 0,00 (otra estación pudo haberlo "
                                         "pagado o cobrado). No se guardó el movimiento."));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM enc_cxp")).toInt(), 1);
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM ren_cxp")).toInt(), 1);
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM enccompra WHERE status <> 'PENDIENTE'")).toInt(), 0);
    }

    // Each save that draws on a client's or supplier's advance, made twice on the advance its form
    // read before either, each time for another document: the second is refused, naming the client
    // or supplier, the cash box and what the advance holds now, and leaves nothing.
    void anticipo_con_saldo_viejo()
    {
        Conexion& c = conexion();
        struct CaminoAnticipo {
            const char* nombre;
            std::function<void()> preparar;   // the advance of 1,000 and the second document
            std::function<void(int)> guardar;  // pays document 1 or 2 with 1,000 of the advance
            const char* parte;                 // how the refusal names the party
        };
        const std::vector<CaminoAnticipo> caminos = {
            {"anticipo de cliente, pago de documentos",
             [] {
                 anticipo_cliente_en_caja(600, 1000);
                 venta(QStringLiteral("FV"), 2, 1000);
             },
             [&](int n) { guardar_pago_anticipo(c, pago_con_anticipo_cliente(n, 1000)); }, "del cliente V 123 (CLIENTE UNO) en la caja CJ"},
            {"anticipo de proveedor, pago de facturas",
             [] {
                 anticipo_proveedor_en_caja(600, 1000);
                 compra(QStringLiteral("2"), 1000);
             },
             [&](int n) {
                 EntradaPagoAnticipo e;
                 e.cliente = false;
                 e.proveedor = QStringLiteral("P1");
                 e.beneficiario = QStringLiteral("PROVEEDOR UNO");
                 e.caja = QStringLiteral("CJ");
                 e.fecha = kDia;
                 e.documentos = {{QStringLiteral("FC"), QString::number(n), QStringLiteral("1.000,00"), 1000, 1000}};
                 guardar_pago_anticipo(c, e);
             },
             "del proveedor P1 (PROVEEDOR UNO) en la caja CJ"},
            {"caja, anticipos asociados al documento",
             [] {
                 anticipo_cliente_en_caja(600, 1000);
                 venta(QStringLiteral("FV"), 2, 1000);
             },
             [&](int n) {
                 AsociacionAnticipos a;
                 a.documento = {QStringLiteral("FV"), n, 1000, QStringLiteral("V"), QStringLiteral("123"), QStringLiteral("CLIENTE UNO")};
                 a.caja = QStringLiteral("CJ");
                 a.caja_anticipos = QStringLiteral("CJ");
                 a.fecha = kDia;
                 a.saldo = 1000;
                 AnticipoDisponible d;
                 d.tp_id = 0;
                 d.descripcion = QStringLiteral("-");
                 d.saldo = 1000;
                 d.seleccionado = true;
                 a.anticipos = {d};
                 asociar_anticipos_documento(c, a);
             },
             "del cliente V 123 (CLIENTE UNO) en la caja CJ"},
            {"caja, pago de pendientes con el anticipo",
             [] {
                 anticipo_cliente_en_caja(600, 1000);
                 venta(QStringLiteral("FV"), 2, 1000);
             },
             [&](int n) {
                 CobroPendientes k;
                 k.cliente_tipo = QStringLiteral("V");
                 k.cliente_codigo = QStringLiteral("123");
                 k.cliente_nombre = QStringLiteral("CLIENTE UNO");
                 k.caja = k.caja_anticipos = QStringLiteral("CJ");
                 k.fecha = kDia;
                 k.concepto = QStringLiteral("Cobro con anticipo");
                 k.numero = QStringLiteral("1");
                 k.tp_id = 1;
                 k.anticipo = true;
                 DocumentoPendiente d;
                 d.tipo_doc = QStringLiteral("FV");
                 d.numero = n;
                 d.fecha = kDia;
                 d.total = d.saldo = d.abono = 1000;
                 k.filas = {d};
                 guardar_cobro_pendientes(c, k);
             },
             "del cliente V 123 (CLIENTE UNO) en la caja CJ"},
            {"caja, pago de un documento con el anticipo",
             [] {
                 anticipo_cliente_en_caja(600, 1000);
                 venta(QStringLiteral("FV"), 2, 1000);
             },
             [&](int n) {
                 AbonoCaja k;
                 k.documento = {QStringLiteral("FV"), n, 1000, QStringLiteral("V"), QStringLiteral("123"), QStringLiteral("CLIENTE UNO")};
                 k.caja = QStringLiteral("CJ");
                 k.fecha = kDia;
                 k.anticipo = true;
                 LineaAbonoCaja l;
                 l.numero = QStringLiteral("1");
                 l.tp_id = 1;
                 l.fecha = kDia;
                 l.monto = 1000;
                 l.concepto = QStringLiteral("PAGO CON ANTICIPO CLIENTE CLIENTE UNO");
                 l.rant = -1;
                 k.lineas = {l};
                 guardar_abono_caja(c, k);
             },
             "del cliente V 123 (CLIENTE UNO) en la caja CJ"},
        };
        empresa().empresa_caja_ant = QStringLiteral("CJ");  // the cash desk's advances box
        QStringList fallas;
        const auto filas = [] {
            return numero(QStringLiteral("SELECT (SELECT COUNT(*) FROM ren_cxc) + (SELECT COUNT(*) FROM ren_cxp)"));
        };
        for (const CaminoAnticipo& k : caminos) {
            limpiar();
            k.preparar();
            const QString nombre = QString::fromUtf8(k.nombre);
            try {
                k.guardar(1);
            } catch (const ErrorBD& e) {
                fallas << nombre + QStringLiteral(": el primer pago falló: ") + e.mensaje();
                continue;
            }
            const double antes = filas();
            QString rechazo;
            try {
                k.guardar(2);
            } catch (const AnticipoExcedido& e) {
                rechazo = e.mensaje();
            } catch (const ErrorBD& e) {
                fallas << nombre + QStringLiteral(": otro error: ") + e.mensaje();
                continue;
            }
            if (rechazo.isEmpty())
                fallas << nombre + QStringLiteral(": el segundo pago con el anticipo ya usado no fue rechazado");
            else if (!rechazo.contains(QString::fromUtf8(k.parte)) || !rechazo.contains(QStringLiteral("que es 0,00")))
                fallas << nombre + QStringLiteral(": el rechazo no nombra el anticipo y su saldo: ") + rechazo;
            if (filas() != antes)
                fallas << nombre + QStringLiteral(": el pago rechazado dejó renglones");
        }
        empresa().empresa_caja_ant.clear();
        QVERIFY2(fallas.isEmpty(), qPrintable(fallas.join(QStringLiteral("\n"))));

        // the message gives what the advance holds now
        limpiar();
        anticipo_cliente_en_caja(600, 1000);
        venta(QStringLiteral("FV"), 2, 1000);
        guardar_pago_anticipo(c, pago_con_anticipo_cliente(1, 600));
        try {
            guardar_pago_anticipo(c, pago_con_anticipo_cliente(2, 1000));
            QFAIL("el pago por encima del anticipo no fue rechazado");
        } catch (const AnticipoExcedido& e) {
            QCOMPARE(e.mensaje(), QStringLiteral("El monto 1.000,00 supera el anticipo disponible del cliente V 123 (CLIENTE UNO) en la "
                                                 "caja CJ, que es 400,00 (otra estación pudo haberlo usado). No se guardó el movimiento."));
        }
        // what is left may still be drawn
        guardar_pago_anticipo(c, pago_con_anticipo_cliente(2, 400));
        QCOMPARE_MONTO(saldo_anticipos_cliente(QStringLiteral("V 123"), QStringLiteral("CJ")), 0);
        QCOMPARE_MONTO(numero(QStringLiteral("SELECT SUM(monto) FROM ren_cxc WHERE tipo_doc = 'FV' AND numero = 2")), 400);
    }

    // Two connections at the same moment: the other workstation holds the client while it draws the
    // whole advance and commits; this workstation's advance payment, made on the advance it read
    // before, waits for it, reads the advance again and is refused.
    void dos_estaciones_con_el_mismo_anticipo()
    {
        limpiar();
        anticipo_cliente_en_caja(600, 1000);
        venta(QStringLiteral("FV"), 2, 1000);
        QString rechazo;
        const QString error_otra = con_otra_estacion(
            [](Conexion& otra) {
                Recordset rs;
                rs.abrir(otra, QStringLiteral("SELECT 1 FROM clientes WHERE tipo = 'V' AND codigo = '123'") +
                                   (otra.es_mysql() ? QStringLiteral(" FOR UPDATE") : QString()));
                otra.ejecutar(QStringLiteral("INSERT INTO enc_cxc (id_mov, banco, fecha, tipo_mov, tipo, codcli, status, anticipo, mig) "
                                             "VALUES (900, 'CJ', ?, 'TF', 'V', '123', 'PENDIENTE', 0, 0)"),
                              {kDia});
                otra.ejecutar(QStringLiteral("INSERT INTO ren_cxc (id_mov, tipo_doc, numero, descripcion, monto) "
                                             "VALUES (900, 'FV', 1, 'Pago de Factura', 1000)"));
            },
            [&] {
                try {
                    guardar_pago_anticipo(conexion(), pago_con_anticipo_cliente(2, 1000));
                } catch (const AnticipoExcedido& e) {
                    rechazo = e.mensaje();
                }
            });
        QVERIFY2(error_otra.isEmpty(), qPrintable(error_otra));
        QVERIFY2(!rechazo.isEmpty(), "el segundo uso del anticipo no fue rechazado");
        QCOMPARE_MONTO(numero(QStringLiteral("SELECT COALESCE(SUM(monto), 0) FROM ren_cxc")), 1000);
        QCOMPARE_MONTO(saldo_anticipos_cliente(QStringLiteral("V 123"), QStringLiteral("CJ")), 0);
    }
};

MORVEL_TEST_DB(PruebaSaldoDocumento)

#include "prueba_saldo_documento.moc"
