// Several workstations saving at once: N worker processes each save M two-line invoices with
// their stock posting, through the program's own routines, on one company; then the company is
// checked (numbers taken twice, documents lost, headers without lines, counters advanced without
// a document, stock against the sum of its movements) and the figures are printed, beside one
// process doing its M saves alone.
//   bench_concurrencia [procesos] [facturas] [sqlite|mariadb|ambos] [pausa ms]
//   (defaults: 8 processes on MariaDB, 4 on SQLite, 100 invoices each, both back ends, no pause)
//   MORVEL_BENCH_MARIADB="host:port;user;password" measures on that MariaDB server; without it a
//   private server is started with tests/mariadb.sh, as the test run does, and stopped at the end.
#include "banco.h"
#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/negocio/igtf.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "inventory/existencia_fecha.h"
#include "inventory/inventario_documentos.h"
#include "inventory/movimientos.h"
#include "sales/documento_venta.h"
#include "sales/guardar_venta.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"
#include "tests/sales/apoyo_ventas.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QThread>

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

// Runs `procesos` workers on the company and checks it afterwards.
void correr(const char* nombre, const Destino& d, int procesos, int cantidad, int pausa_ms)
{
    QElapsedTimer reloj;
    reloj.start();
    std::vector<std::unique_ptr<QProcess>> hijos;
    for (int p = 0; p < procesos; ++p) {
        auto h = std::make_unique<QProcess>();
        h->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        h->start(QCoreApplication::applicationFilePath(),
                 QStringList{QStringLiteral("--trabajador"), QString::number(cantidad), QString::number(p),
                             QString::number(pausa_ms)} +
                     d.argumentos());
        hijos.push_back(std::move(h));
    }
    int guardadas = 0, fallidas = 0, inventariadas = 0, sin_inventario = 0, caidos = 0;
    QMap<QString, int> mensajes;
    QSet<int> numeros;
    for (auto& h : hijos) {
        h->waitForFinished(-1);
        if (h->exitStatus() != QProcess::NormalExit || h->exitCode() != 0)
            ++caidos;
        const QStringList lineas = QString::fromUtf8(h->readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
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

// A new company at d, then one process alone and `procesos` at once, each on a fresh company.
void medir(const char* nombre, int procesos, int cantidad, int pausa_ms, const std::function<Destino(int)>& nuevo)
{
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
    if (a.value(1) == QLatin1String("--trabajador")) {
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
        return trabajar(d, a.value(2).toInt(), a.value(3).toInt(), a.value(4).toInt());
    }
    const int procesos = a.value(1).toInt();
    const int cantidad = a.size() > 2 ? a.value(2).toInt() : 100;
    const QString cuales = a.value(3, QStringLiteral("ambos"));
    const int pausa = a.value(4).toInt();
    InterfazTrabajador silencio;
    instalar_interfaz(&silencio);

    if (cuales != QLatin1String("mariadb")) {
        QTemporaryDir dir;
        medir("sqlite", procesos > 0 ? procesos : 4, cantidad, pausa, [&](int corrida) {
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
        medir("mariadb", procesos > 0 ? procesos : 8, cantidad, pausa, [&](int corrida) {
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
