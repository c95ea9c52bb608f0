// Several workstations saving at once: N worker processes each save M two-line invoices with
// their stock posting, through the program's own routines, on one company; then the company is
// checked (numbers taken twice, documents lost, headers without lines, counters advanced without
// a document, stock against the sum of its movements) and the figures are printed, beside one
// process doing its M saves alone.
// Then N processes pay and collect the same documents at once: each reads the balances of D
// purchases and D invoices first (as the payment dialog shows them) and then pays or collects
// each one for that balance, the documents taken in an order of its own: the even processes
// through the payment dialog's saves, the odd ones through the payables window's supplier
// payment and the receivables window's spread collection. Printed: what was owed against what was paid, documents paid above what they owed, saves
// confirmed and refused, and refused saves that left a movement all the same. Before the
// documents, every process draws at the same moment on one client advance held in a cash box
// (kAnticipo, less than the processes together ask of it), each for an invoice of its own, through
// the advance payment form's save: printed, what the advance held against what was drawn.
//   bench_concurrencia [procesos] [facturas] [sqlite|mariadb|ambos] [pausa ms] [todo|pagos]
//   (defaults: 8 processes on MariaDB, 4 on SQLite, 100 invoices each, both back ends, no pause,
//   both scenarios; the payment scenario takes 25 documents of each kind)
//   MORVEL_BENCH_MARIADB="host:port;user;password" measures on that MariaDB server; without it a
//   private server is started with tests/mariadb.sh, as the test run does, and stopped at the end.
#include "banco.h"
#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/negocio/anticipos.h"
#include "core/negocio/cobros_cliente.h"
#include "core/negocio/igtf.h"
#include "core/negocio/pagos_documento.h"
#include "core/negocio/saldo_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "finance/payables/cuentas_pagar.h"
#include "inventory/existencia_fecha.h"
#include "inventory/inventario_documentos.h"
#include "inventory/movimientos.h"
#include "sales/documento_venta.h"
#include "sales/guardar_venta.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"
#include "tests/sales/apoyo_ventas.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace morvel;

namespace {

const QDate kFecha(2025, 3, 10);
constexpr int kArticulos = 10;

QString codigo(int i) { return QStringLiteral("C%1").arg(i % kArticulos, 3, 10, QLatin1Char('0')); }

// The worker's user interface: no window; the last message is kept to be reported.
class InterfazTrabajador : public InterfazQt {
public:
    QString ultimo;
    void mensaje(TipoMensaje, const QString&, const QString& texto) override { ultimo = texto; }
    Respuesta pregunta(const QString&, const QString&, bool, bool) override { return Respuesta::No; }
};

// Where one company is: an SQLite file, or a database of a MariaDB server.
struct Destino {
    Backend backend = Backend::SQLite;
    QString archivo;
    ParametrosMysql mysql;

    QStringList argumentos() const
    {
        if (backend == Backend::SQLite)
            return {QStringLiteral("sqlite"), archivo};
        return {QStringLiteral("mariadb"), mysql.servidor, mysql.base_datos, mysql.usuario, mysql.clave};
    }
    void abrir(Conexion& c) const
    {
        if (backend == Backend::SQLite)
            c.abrir_sqlite(archivo);
        else
            c.abrir_mysql(mysql);
    }
};

void preparar_sesion(Conexion& c)
{
    fijar_reloj(QDateTime(kFecha, QTime(10, 0)));
    sesion().fijar(c.backend());
    sesion().usuario_login = sesion().usuario_nombre = QStringLiteral("CONTABLE");
    sesion().usuario_tipo_codigo = QStringLiteral("V;000000000");
    traspaso() = Traspaso{};
    traspaso().fecha_inicio_inventario = QDate(2025, 1, 2);
    empresa() = AjustesEmpresa{};
    instalar_motor_inventario();
    pagos_igtf().assign(1, PagoIgtf{});
    contexto_menu().retenciones_documento.assign(1, QVariantMap{});
}

// A started company with one warehouse (and its sale location), a client, the IVA rates and
// kArticulos articles with stock entered through the engine (the sales tests' fixture).
void preparar_empresa(Conexion& c)
{
    crear_estructura_empresa(c);
    actualizar_esquema_inicio(c);
    preparar_sesion(c);
    int ubicacion = 0;
    const int almacen = prueba::almacen_ventas(QStringLiteral("Principal"), &ubicacion);
    c.ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, razonsocial, direccion) VALUES ('J', '1', 'Cliente', 'Caracas')"));
    c.ejecutar(QStringLiteral("DELETE FROM iva"));
    c.ejecutar(QStringLiteral("INSERT INTO iva (tipoiva, fechad, valor) VALUES ('A', ?, 16), ('$', ?, 36.5)"),
               {QDate(2020, 1, 1), QDate(2020, 1, 1)});
    for (int i = 0; i < kArticulos; ++i) {
        prueba::articulo_ventas(codigo(i), QStringLiteral("Inventario"), 10, QStringLiteral("A"), almacen);
        prueba::entrada_ventas(almacen, codigo(i), 1000000, 5);
    }
}

DocumentoVenta factura(int n, int estacion)
{
    DocumentoVenta d;
    EncabezadoVenta& e = d.encabezado;
    e.tipo_doc = e.tipo_doca = QStringLiteral("FV");
    e.tipo = QStringLiteral("J");
    e.codcli = QStringLiteral("1");
    e.fecha_emision = e.fecha_vence = e.fecha_iva = e.fecha_islr = e.fecha_islr2 = kFecha;
    for (int k = 0; k < 2; ++k) {
        RenglonVenta r;
        r.codigo = codigo(n + k * (1 + estacion));
        r.descripcion = r.codigo;
        r.cantidad = 1 + (n + k) % 3;
        r.precio = 10;
        r.tipo_iva = QStringLiteral("A");
        r.porc_iva = 16;
        r.almacen = 1;
        calcular_renglon(r, false);
        d.renglones.push_back(r);
    }
    TasasIva tasas(kFecha);
    const TotalesVenta t = calcular_totales_venta(d.renglones, EntradaTotales{}, tasas);
    e.subtotal = t.base;
    e.tiva = t.iva;
    e.total = t.total;
    return d;
}

// One workstation: saves `cantidad` invoices and posts each to stock, printing one line per
// step: "G n" saved as number n, "F message" not saved, "I n" posted, "FI message" not posted.
int trabajar(const Destino& d, int cantidad, int estacion, int pausa_ms)
{
    InterfazTrabajador ui;
    instalar_interfaz(&ui);
    Conexion& c = conexion();
    d.abrir(c);
    preparar_sesion(c);
    auto linea = [](const QString& t) {
        std::printf("%s\n", qPrintable(QString(t).replace(QLatin1Char('\n'), QLatin1Char(' '))));
        std::fflush(stdout);
    };
    for (int i = 0; i < cantidad; ++i) {
        DocumentoVenta doc = factura(i, estacion);
        OpcionesGuardarVenta op;
        op.nuevo = true;
        op.titulo_formulario = QStringLiteral("Ventas");
        ui.ultimo.clear();
        const ResultadoGuardarVenta r = guardar_documento_venta(doc, op);
        if (!r.guardado) {
            linea(QStringLiteral("F\t") + (r.mensaje.isEmpty() ? ui.ultimo : r.mensaje));
        } else {
            linea(QStringLiteral("G\t%1").arg(r.numero));
            ui.ultimo.clear();
            if (registrar_inventario_documento(QStringLiteral("FV"), QString::number(r.numero), QStringLiteral("J 1"), true, kFecha,
                                               false, true, QVariant()))
                linea(QStringLiteral("I\t%1").arg(r.numero));
            else
                linea(QStringLiteral("FI\t") + ui.ultimo);
        }
        if (pausa_ms > 0)
            QThread::msleep(static_cast<unsigned long>(pausa_ms));
    }
    c.cerrar();
    return 0;
}

int entero(Conexion& c, const QString& sql, const QVariantList& v = {})
{
    Recordset rs;
    rs.abrir(c, sql, v);
    return rs.eof() ? 0 : a_entero(rs.campo(0));
}

// Starts `procesos` worker processes of one kind on the company at once and returns the lines
// they printed; `caidos` counts those that ended with an error.
QStringList lanzar_trabajadores(const QString& modo, const Destino& d, int procesos, int cantidad, const QString& extra, int& caidos)
{
    std::vector<std::unique_ptr<QProcess>> hijos;
    for (int p = 0; p < procesos; ++p) {
        auto h = std::make_unique<QProcess>();
        h->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        h->start(QCoreApplication::applicationFilePath(),
                 QStringList{modo, QString::number(cantidad), QString::number(p), extra} + d.argumentos());
        hijos.push_back(std::move(h));
    }
    QStringList lineas;
    for (auto& h : hijos) {
        h->waitForFinished(-1);
        if (h->exitStatus() != QProcess::NormalExit || h->exitCode() != 0)
            ++caidos;
        lineas += QString::fromUtf8(h->readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    return lineas;
}

// Runs `procesos` workers on the company and checks it afterwards.
void correr(const char* nombre, const Destino& d, int procesos, int cantidad, int pausa_ms)
{
    QElapsedTimer reloj;
    reloj.start();
    int caidos = 0;
    const QStringList lineas = lanzar_trabajadores(QStringLiteral("--trabajador"), d, procesos, cantidad, QString::number(pausa_ms), caidos);
    int guardadas = 0, fallidas = 0, inventariadas = 0, sin_inventario = 0;
    QMap<QString, int> mensajes;
    QSet<int> numeros;
    for (const QString& l : lineas) {
        const QString clase = l.section(QLatin1Char('\t'), 0, 0);
        const QString resto = l.section(QLatin1Char('\t'), 1);
        if (clase == QLatin1String("G")) {
            ++guardadas;
            numeros.insert(resto.toInt());
        } else if (clase == QLatin1String("F")) {
            ++fallidas;
            ++mensajes[QStringLiteral("al guardar: ") + resto];
        } else if (clase == QLatin1String("I")) {
            ++inventariadas;
        } else if (clase == QLatin1String("FI")) {
            ++sin_inventario;
            ++mensajes[QStringLiteral("al inventariar: ") + resto];
        }
    }
    const double segundos = reloj.nsecsElapsed() / 1e9;

    Conexion c;
    d.abrir(c);
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT numero FROM encventa WHERE tipo_doc = 'FV'"));
    QSet<int> en_bd;
    for (; !rs.eof(); rs.siguiente())
        en_bd.insert(a_entero(rs.campo(0)));
    rs.cerrar();
    int perdidos = 0;
    for (int n : numeros)
        if (!en_bd.contains(n))
            ++perdidos;
    const int documentos = entero(c, QStringLiteral("SELECT COUNT(*) FROM encventa WHERE tipo_doc = 'FV'"));
    const int numeros_repetidos = entero(
        c, QStringLiteral("SELECT COUNT(*) FROM (SELECT numero FROM encventa WHERE tipo_doc = 'FV' GROUP BY numero HAVING COUNT(*) > 1) x"));
    const int controles_repetidos = entero(
        c, QStringLiteral("SELECT COUNT(*) FROM (SELECT numcontrol FROM encventa WHERE tipo_doc = 'FV' GROUP BY numcontrol "
                          "HAVING COUNT(*) > 1) x"));
    const int sin_lineas = entero(c, QStringLiteral("SELECT COUNT(*) FROM encventa e WHERE tipo_doc = 'FV' AND NOT EXISTS "
                                                    "(SELECT 1 FROM renventa r WHERE r.tipo_doc = e.tipo_doc AND r.numero = e.numero)"));
    const int contador = entero(c, QStringLiteral("SELECT td_nro_control FROM tipo_doc WHERE td_tipo = 'FV'"));
    const int max_control = entero(c, QStringLiteral("SELECT MAX(numcontrol) FROM encventa WHERE tipo_doc = 'FV'"));
    const int movimientos_sin_doc = entero(
        c, QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv m WHERE m.mi_tipo_doc = 'FV' AND NOT EXISTS "
                          "(SELECT 1 FROM encventa e WHERE e.tipo_doc = 'FV' AND e.numero = m.mi_nro_fv)"));
    const int movimientos_sin_lineas = entero(
        c, QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv m WHERE NOT EXISTS (SELECT 1 FROM det_mov_inv d WHERE "
                          "d.mid_id_mov = m.mi_id AND d.mid_cod_alm = m.mi_cod_alm)"));
    const int documentos_movidos = entero(
        c, QStringLiteral("SELECT COUNT(DISTINCT mi_nro_fv) FROM enc_mov_inv WHERE mi_tipo_doc = 'FV'"));
    const int movimientos_repetidos = entero(
        c, QStringLiteral("SELECT COUNT(*) FROM (SELECT mi_nro_fv FROM enc_mov_inv WHERE mi_tipo_doc = 'FV' GROUP BY mi_nro_fv "
                          "HAVING COUNT(*) > 1) x"));
    int existencia_distinta = 0;
    for (int i = 0; i < kArticulos; ++i) {
        QVariantList v;
        const QString suma = consulta_existencia_total(codigo(i), kFecha, v);
        Recordset s;
        s.abrir(c, QStringLiteral("SELECT COALESCE((%1), 0)").arg(suma), v);
        const double movida = a_doble(s.campo(0));
        s.cerrar();
        Recordset a;
        a.abrir(c, QStringLiteral("SELECT existencia FROM articulos WHERE codigo = ?"), {codigo(i)});
        if (std::abs(a_doble(a.campo(0)) - movida) > 1e-6)
            ++existencia_distinta;
    }
    c.cerrar();

    std::printf("%-8s %d procesos x %d facturas%s\n", nombre, procesos, cantidad,
                pausa_ms > 0 ? qPrintable(QStringLiteral(" (pausa de %1 ms)").arg(pausa_ms)) : "");
    auto fila = [&](const char* que, long long n) {
        std::printf("%-8s   %s %8lld\n", nombre, qPrintable(QString::fromUtf8(que).leftJustified(52)), n);
    };
    fila("guardados iniciados", procesos * cantidad);
    fila("guardados confirmados", guardadas);
    fila("guardados fallidos", fallidas);
    fila("inventariados", inventariadas);
    fila("fallidos al inventariar", sin_inventario);
    fila("procesos terminados con error", caidos);
    fila("números de documento repetidos", numeros_repetidos);
    fila("números de control repetidos", controles_repetidos);
    fila("documentos confirmados y perdidos", perdidos);
    fila("documentos guardados sin confirmar al proceso", documentos - guardadas);
    fila("encabezados sin renglones", sin_lineas);
    fila("contador de control adelantado sin documento", contador - documentos);
    fila("número de control más alto menos documentos", max_control - documentos);
    fila("movimientos sin documento", movimientos_sin_doc);
    fila("movimientos sin renglones", movimientos_sin_lineas);
    fila("documentos inventariados dos veces", movimientos_repetidos);
    fila("documentos inventariados menos avisados", documentos_movidos - inventariadas);
    fila("artículos con existencia distinta de sus movimientos", existencia_distinta);
    for (auto it = mensajes.cbegin(); it != mensajes.cend(); ++it)
        std::printf("%-8s   mensaje (%d veces): %s\n", nombre, it.value(), qPrintable(it.key()));
    banco::imprimir(nombre, qPrintable(QStringLiteral("tiempo total, %1 procesos").arg(procesos)), segundos * 1000);
    std::printf("%-8s %-50s %10.1f guardados/s\n", nombre, qPrintable(QStringLiteral("rendimiento, %1 procesos").arg(procesos)),
                segundos > 0 ? guardadas / segundos : 0.0);
    std::fflush(stdout);
}

// ---- paying and collecting the same documents at once

constexpr int kDocumentosPago = 25;
constexpr double kDebido = 1000;
// The client advance of the payment scenario and the invoices it pays (FV kPrimeraConAnticipo
// onwards, one a process).
constexpr double kAnticipo = 3000;
constexpr int kPrimeraConAnticipo = 1001;
constexpr int kConAnticipo = 32;

// The payment scenario's company: a supplier, a bank account and kDocumentosPago purchases and
// invoices of kDebido each.
void preparar_empresa_pagos(Conexion& c, int documentos)
{
    crear_estructura_empresa(c);
    actualizar_esquema_inicio(c);
    preparar_sesion(c);
    c.ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, razonsocial, direccion) VALUES ('J', '1', 'Cliente', 'Caracas')"));
    c.ejecutar(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES ('P1', 'J', '301', 'Proveedor')"));
    c.ejecutar(QStringLiteral("INSERT INTO cuentas_bancarias (codigo, descripcion, caja, id_banco) VALUES ('B1', 'Banco', 0, 1), "
                              "('CJ', 'Caja', -1, NULL)"));
    c.ejecutar(QStringLiteral("INSERT INTO enc_cxp (id_mov, banco, fecha, tipo_mov, nro_mov, tipo, codcli, beneficiario, status, "
                              "anticipo, mig) VALUES (1, 'CJ', ?, 'EF', 'A1', 'J', '1', 'Cliente', 'PENDIENTE', -1, 0)"),
               {kFecha});
    c.ejecutar(QStringLiteral("INSERT INTO ren_cxp (id_mov, descripcion, monto) VALUES (1, 'ANTICIPO DE CLIENTES', ?)"), {kAnticipo});
    for (int n = kPrimeraConAnticipo; n < kPrimeraConAnticipo + kConAnticipo; ++n)
        c.ejecutar(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, fecha_emision, total, subtotal, tiva, "
                                  "porc_ret_iva, total_islr, total_islr2, status, sta_pago, mig) "
                                  "VALUES ('FV', ?, 'J', '1', ?, ?, ?, 0, 0, 0, 0, 'PENDIENTE', 'PENDIENTE', 0)"),
                   {n, kFecha, kDebido, kDebido});
    for (int n = 1; n <= documentos; ++n) {
        c.ejecutar(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, fecha_emision, total, subtotal, tiva, "
                                  "porc_ret_iva, total_islr, total_islr2, status, sta_pago, mig) "
                                  "VALUES ('FV', ?, 'J', '1', ?, ?, ?, 0, 0, 0, 0, 'PENDIENTE', 'PENDIENTE', 0)"),
                   {n, kFecha, kDebido, kDebido});
        c.ejecutar(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, fecha_emision, fecha_declaracion, total, "
                                  "subtotal, tiva, dolar, total_islr, porc_ret_islr, ret_stndo, total_islr2, porc_ret_islr2, "
                                  "ret_stndo2, porc_ret_iva, status, mig) "
                                  "VALUES ('FC', ?, 'P1', ?, ?, ?, ?, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'PENDIENTE', 0)"),
                   {QString::number(n), kFecha, kFecha, kDebido, kDebido});
    }
}

// One workstation of the payment scenario: reads every balance first, then pays each document
// for the balance it read, printing "P id" (saved as movement id), "R message" (refused: the
// balance is no longer owed) or "F message" (failed otherwise).
int pagar(const Destino& d, int documentos, int estacion, qint64 inicio)
{
    InterfazTrabajador ui;
    instalar_interfaz(&ui);
    Conexion& c = conexion();
    d.abrir(c);
    preparar_sesion(c);
    empresa().empresa_porc_igtf = 0;
    empresa().empresa_correlativo = 0;
    auto linea = [](const QString& t) {
        std::printf("%s\n", qPrintable(QString(t).replace(QLatin1Char('\n'), QLatin1Char(' '))));
        std::fflush(stdout);
    };
    std::vector<double> ventas(documentos + 1), compras(documentos + 1);
    for (int n = 1; n <= documentos; ++n) {
        const ResultadoPagoDocumento v = estado_cobro_documento(QStringLiteral("FV"), QString::number(n));
        ventas[n] = v.deuda - v.pagado;
        const ResultadoPagoDocumento p = estado_pago_documento(QStringLiteral("FC"), QString::number(n), QStringLiteral("P1"));
        compras[n] = p.deuda - p.pagado;
    }
    const double anticipo = saldo_anticipos_cliente(QStringLiteral("J 1"), QStringLiteral("CJ"));
    const qint64 espera = inicio - QDateTime::currentMSecsSinceEpoch();
    if (espera > 0)
        QThread::msleep(static_cast<unsigned long>(espera));
    {
        // the advance payment form: an invoice of this workstation paid out of the advance it read
        EntradaPagoAnticipo e;
        e.cliente_tipo = QStringLiteral("J");
        e.cliente_codigo = QStringLiteral("1");
        e.beneficiario = QStringLiteral("Cliente");
        e.caja = QStringLiteral("CJ");
        e.fecha = kFecha;
        e.documentos = {{QStringLiteral("FV"), QString::number(kPrimeraConAnticipo + estacion % kConAnticipo),
                         QStringLiteral("1.000,00"), kDebido, std::min(anticipo, kDebido)}};
        try {
            linea(QStringLiteral("A\t%1").arg(guardar_pago_anticipo(c, e)));
        } catch (const AnticipoExcedido&) {
            linea(QStringLiteral("N"));
        } catch (const ErrorBD& x) {
            linea(QStringLiteral("F\t") + x.mensaje());
        }
    }
    for (int i = 0; i < 2 * documentos; ++i) {
        // each workstation starts at another document and alternates purchases and invoices
        const int k = (i + estacion * 7) % (2 * documentos);
        const int n = k / 2 + 1;
        const bool compra = k % 2 == 0;
        EntradaPagoDocumento e;
        e.documento_tipo = compra ? QStringLiteral("FC") : QStringLiteral("FV");
        e.documento_numero = QString::number(n);
        e.cliente_tipo = QStringLiteral("J");
        e.cliente_codigo = QStringLiteral("1");
        e.proveedor = compra ? QStringLiteral("P1") : QString();
        e.fecha_documento = kFecha;
        e.cuenta = QStringLiteral("B1");
        e.forma = QStringLiteral("DP");
        e.nro_mov = QStringLiteral("%1-%2").arg(estacion).arg(i);
        e.beneficiario = compra ? QStringLiteral("Proveedor") : QStringLiteral("Cliente");
        e.fecha = kFecha;
        e.monto = e.saldo = compra ? compras[n] : ventas[n];
        if (!(e.monto > 0)) {
            linea(QStringLiteral("S"));
            continue;
        }
        try {
            int id_mov = 0;
            if (estacion % 2 == 0) {
                id_mov = (compra ? guardar_pago_documento(c, e) : guardar_cobro_documento(c, e)).id_mov;
            } else if (compra) {
                // the payables window: a supplier payment of the checked purchase
                PagoProveedor p;
                p.proveedor = e.proveedor;
                p.nombre_proveedor = p.beneficiario = e.beneficiario;
                p.fecha = kFecha;
                p.forma = e.forma;
                p.numero = e.nro_mov;
                p.cuenta = p.texto_cuenta = e.cuenta;
                p.monto = e.monto;
                DocumentoPago dp;
                dp.tipo = e.documento_tipo;
                dp.numero = e.documento_numero;
                dp.neto = kDebido;
                dp.saldo = e.monto;
                dp.marcado = true;
                p.documentos = {dp};
                id_mov = guardar_pago_proveedor(c, p).id_mov;
            } else {
                // the receivables window: one collection spread over the invoice
                EntradaAbonos a;
                a.parte = QStringLiteral("J 1");
                a.beneficiario = e.beneficiario;
                a.cuenta = e.cuenta;
                a.forma = e.forma;
                a.nro_mov = e.nro_mov;
                a.fecha = kFecha;
                a.documentos = {{e.documento_tipo, e.documento_numero, e.monto, e.monto, kFecha}};
                id_mov = guardar_abonos(c, a).id_mov;
            }
            linea(QStringLiteral("P\t%1\t%2").arg(compra ? QStringLiteral("FC") : QStringLiteral("FV")).arg(id_mov));
        } catch (const SaldoExcedido& x) {
            linea(QStringLiteral("R\t") + x.documento.texto());
        } catch (const ErrorBD& x) {
            linea(QStringLiteral("F\t") + x.mensaje());
        } catch (const GuardadoInterrumpido&) {
            linea(QStringLiteral("F\t") + ui.ultimo);
        }
    }
    c.cerrar();
    return 0;
}

void correr_pagos(const char* nombre, const Destino& d, int procesos, int documentos)
{
    QElapsedTimer reloj;
    reloj.start();
    int caidos = 0;
    // every workstation has read its balances before the first one pays
    const qint64 inicio = QDateTime::currentMSecsSinceEpoch() + 1500 + 250 * procesos;
    const QStringList lineas = lanzar_trabajadores(QStringLiteral("--pagador"), d, procesos, documentos, QString::number(inicio), caidos);
    int confirmados = 0, rechazados = 0, fallidos = 0, omitidos = 0, con_anticipo = 0, sin_anticipo = 0;
    QMap<QString, int> mensajes;
    QSet<QString> movimientos;
    for (const QString& l : lineas) {
        const QString clase = l.section(QLatin1Char('\t'), 0, 0);
        if (clase == QLatin1String("P")) {
            ++confirmados;
            movimientos.insert(l.section(QLatin1Char('\t'), 1));
        } else if (clase == QLatin1String("R")) {
            ++rechazados;
        } else if (clase == QLatin1String("S")) {
            ++omitidos;
        } else if (clase == QLatin1String("A")) {
            ++con_anticipo;
        } else if (clase == QLatin1String("N")) {
            ++sin_anticipo;
        } else if (clase == QLatin1String("F")) {
            ++fallidos;
            ++mensajes[l.section(QLatin1Char('\t'), 1)];
        }
    }
    const double segundos = reloj.nsecsElapsed() / 1e9;

    Conexion c;
    d.abrir(c);
    const double debido = 2 * documentos * kDebido;
    const auto pagado_por_documento = [&](const QString& sql) {
        QMap<int, double> m;
        Recordset rs;
        rs.abrir(c, sql);
        for (; !rs.eof(); rs.siguiente())
            m[a_entero(rs.campo(0))] += a_doble(rs.campo(1));
        return m;
    };
    const QMap<int, double> cobrado = pagado_por_documento(
        QStringLiteral("SELECT r.numero, r.monto FROM ren_cxc r WHERE r.tipo_doc = 'FV'"));
    const QMap<int, double> pagado = pagado_por_documento(
        QStringLiteral("SELECT r.numero, r.monto FROM ren_cxp r WHERE r.tipo_doc = 'FC' AND r.codprov = 'P1'"));
    double total_pagado = 0;
    int de_mas = 0, sin_pagar = 0;
    for (int n = 1; n <= documentos; ++n)
        for (double v : {cobrado.value(n), pagado.value(n)}) {
            total_pagado += v;
            if (v - kDebido > 0.005)
                ++de_mas;
            if (v < kDebido - 0.005)
                ++sin_pagar;
        }
    // the advance itself and the advance payments are not movements of the document saves
    const int en_bd = entero(c, QStringLiteral("SELECT COUNT(*) FROM enc_cxc WHERE banco <> 'CJ'")) +
                      entero(c, QStringLiteral("SELECT COUNT(*) FROM enc_cxp WHERE banco <> 'CJ'"));
    const int con_anticipo_en_bd = entero(c, QStringLiteral("SELECT COUNT(*) FROM enc_cxc WHERE banco = 'CJ'"));
    double tomado = 0;
    {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT COALESCE(SUM(r.monto), 0) FROM ren_cxc r INNER JOIN enc_cxc e ON e.id_mov = r.id_mov "
                                   "WHERE e.banco = 'CJ'"));
        tomado = a_doble(rs.campo(0));
    }
    int confirmados_perdidos = 0;
    for (const QString& m : movimientos) {
        const QString tabla = m.section(QLatin1Char('\t'), 0, 0) == QLatin1String("FC") ? QStringLiteral("enc_cxp") : QStringLiteral("enc_cxc");
        if (entero(c, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE id_mov = ?").arg(tabla), {m.section(QLatin1Char('\t'), 1).toInt()}) == 0)
            ++confirmados_perdidos;
    }
    c.cerrar();

    std::printf("%-8s %d procesos pagan y cobran %d compras y %d facturas de %.2f\n", nombre, procesos, documentos, documentos,
                kDebido);
    auto fila = [&](const char* que, double n, bool monto = false) {
        if (monto)
            std::printf("%-8s   %s %14.2f\n", nombre, qPrintable(QString::fromUtf8(que).leftJustified(52)), n);
        else
            std::printf("%-8s   %s %14lld\n", nombre, qPrintable(QString::fromUtf8(que).leftJustified(52)), (long long)n);
    };
    fila("monto adeudado", debido, true);
    fila("monto pagado y cobrado", total_pagado, true);
    fila("documentos pagados por encima de lo adeudado", de_mas);
    fila("documentos sin pagar del todo", sin_pagar);
    fila("guardados intentados", confirmados + rechazados + fallidos);
    fila("no intentados (saldo leído ya en cero)", omitidos);
    fila("guardados confirmados", confirmados);
    fila("guardados rechazados (saldo ya pagado)", rechazados);
    fila("guardados fallidos por otra causa", fallidos);
    fila("procesos terminados con error", caidos);
    fila("movimientos guardados de guardados no confirmados", en_bd - confirmados);
    fila("movimientos confirmados y perdidos", confirmados_perdidos);
    fila("anticipo del cliente en la caja", kAnticipo, true);
    fila("tomado del anticipo", tomado, true);
    fila("pagos con el anticipo confirmados", con_anticipo);
    fila("pagos con el anticipo rechazados (ya usado)", sin_anticipo);
    fila("pagos con el anticipo guardados sin confirmar", con_anticipo_en_bd - con_anticipo);
    for (auto it = mensajes.cbegin(); it != mensajes.cend(); ++it)
        std::printf("%-8s   mensaje (%d veces): %s\n", nombre, it.value(), qPrintable(it.key()));
    banco::imprimir(nombre, qPrintable(QStringLiteral("tiempo total de los pagos, %1 procesos").arg(procesos)), segundos * 1000);
    std::fflush(stdout);
}

// A new company at d, then one process alone and `procesos` at once, each on a fresh company;
// then the payment scenario on a company of its own.
void medir(const char* nombre, int procesos, int cantidad, int pausa_ms, bool facturas, const std::function<Destino(int)>& nuevo)
{
    {
        const Destino d = nuevo(procesos + 1);
        {
            Conexion& c = conexion();
            d.abrir(c);
            preparar_empresa_pagos(c, kDocumentosPago);
            c.cerrar();
        }
        correr_pagos(nombre, d, procesos, kDocumentosPago);
    }
    if (!facturas)
        return;
    for (int corrida : {1, procesos}) {
        const Destino d = nuevo(corrida);
        {
            Conexion& c = conexion();
            d.abrir(c);
            preparar_empresa(c);
            c.cerrar();
        }
        correr(nombre, d, corrida, cantidad, pausa_ms);
    }
}

// The private MariaDB server of the benchmark, started and stopped as the test run does.
class ServidorPrivado {
public:
    bool iniciar(ParametrosMysql& p)
    {
        if (!dir_.isValid())
            return false;
        if (QProcess::execute(guion(), {QStringLiteral("start"), dir_.path()}) != 0)
            return false;
        QFile f(dir_.filePath(QStringLiteral("conexion")));
        if (!f.open(QIODevice::ReadOnly))
            return false;
        p.servidor = QString::fromUtf8(f.readAll()).trimmed();
        p.usuario = QStringLiteral("root");
        iniciado_ = true;
        return true;
    }
    ~ServidorPrivado()
    {
        if (iniciado_)
            QProcess::execute(guion(), {QStringLiteral("stop"), dir_.path()});
    }

private:
    static QString guion() { return QStringLiteral(MORVEL_FUENTES "/tests/mariadb.sh"); }
    QTemporaryDir dir_;
    bool iniciado_ = false;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.value(1) == QLatin1String("--trabajador") || a.value(1) == QLatin1String("--pagador")) {
        Destino d;
        if (a.value(5) == QLatin1String("sqlite")) {
            d.archivo = a.value(6);
        } else {
            d.backend = Backend::MySQL;
            d.mysql.servidor = a.value(6);
            d.mysql.base_datos = a.value(7);
            d.mysql.usuario = a.value(8);
            d.mysql.clave = a.value(9);
        }
        if (a.value(1) == QLatin1String("--pagador"))
            return pagar(d, a.value(2).toInt(), a.value(3).toInt(), a.value(4).toLongLong());
        return trabajar(d, a.value(2).toInt(), a.value(3).toInt(), a.value(4).toInt());
    }
    const int procesos = a.value(1).toInt();
    const int cantidad = a.size() > 2 ? a.value(2).toInt() : 100;
    const QString cuales = a.value(3, QStringLiteral("ambos"));
    const int pausa = a.value(4).toInt();
    const bool facturas = a.value(5) != QLatin1String("pagos");
    InterfazTrabajador silencio;
    instalar_interfaz(&silencio);

    if (cuales != QLatin1String("mariadb")) {
        QTemporaryDir dir;
        medir("sqlite", procesos > 0 ? procesos : 4, cantidad, pausa, facturas, [&](int corrida) {
            Destino d;
            d.archivo = dir.filePath(QStringLiteral("concurrencia_%1.db").arg(corrida));
            Conexion c;
            c.abrir_sqlite(d.archivo, true);
            return d;
        });
    }
    if (cuales != QLatin1String("sqlite")) {
        ParametrosMysql p;
        ServidorPrivado privado;
        if (!banco::servidor_mariadb(p) && !privado.iniciar(p)) {
            std::fprintf(stderr, "No se pudo iniciar el servidor MariaDB privado\n");
            return 1;
        }
        Conexion s;
        s.abrir_mysql(p);
        QStringList bases;
        medir("mariadb", procesos > 0 ? procesos : 8, cantidad, pausa, facturas, [&](int corrida) {
            Destino d;
            d.backend = Backend::MySQL;
            d.mysql = p;
            d.mysql.base_datos = QStringLiteral("bench_concurrencia_%1_%2").arg(QCoreApplication::applicationPid()).arg(corrida);
            s.ejecutar(QStringLiteral("DROP DATABASE IF EXISTS ") + d.mysql.base_datos);
            s.ejecutar(QStringLiteral("CREATE DATABASE ") + d.mysql.base_datos);
            bases << d.mysql.base_datos;
            return d;
        });
        for (const QString& b : bases)
            s.ejecutar(QStringLiteral("DROP DATABASE IF EXISTS ") + b);
    }
    return 0;
}
