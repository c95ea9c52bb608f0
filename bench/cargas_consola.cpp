// Support console loads: 5,000 sales headers, then their 50,000 lines (each document's totals
// recomputed once, from its lines), then 20,000 batch client payments, each file applied in one
// transaction.
//   bench_cargas_consola [headers] [lines each] [payments]   (default 5000 10 20000)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
#include "banco.h"
#include "core/archivos_texto.h"
#include "core/db/recordset.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "integration/cargas_consola.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

using namespace morvel;

namespace {

class InterfazBanco : public InterfazQt {
public:
    void mensaje(TipoMensaje, const QString&, const QString& texto) override { std::fprintf(stderr, "%s\n", qPrintable(texto)); }
};

constexpr int kClientes = 500;

QString rif(int i) { return QStringLiteral("3%1").arg(i, 7, 10, QLatin1Char('0')); }

void preparar(Conexion& c)
{
    crear_estructura_empresa(c);
    actualizar_esquema_inicio(c);
    sesion().fijar(c.backend());
    sesion().usuario_login = sesion().usuario_nombre = QStringLiteral("CONTABLE");
    Transaccion t(c);
    c.ejecutar(QStringLiteral("DELETE FROM iva"));
    c.ejecutar(QStringLiteral("INSERT INTO iva (tipoiva, fechad, valor) VALUES ('A', '2020-01-01', 16)"));
    banco::Lote clientes(c, QStringLiteral("INSERT INTO clientes (tipo, codigo, nombre, juridico, codcli) VALUES "), 5);
    for (int i = 0; i < kClientes; ++i) {
        const QString r = rif(i);
        clientes.agregar({QStringLiteral("J"), r.left(7) + u'-' + r.right(1), QStringLiteral("Cliente %1").arg(i), 1,
                          QStringLiteral("C%1").arg(i)});
    }
    clientes.vaciar();
    banco::Lote articulos(c, QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, precio, tipoiva, id) VALUES "), 6);
    for (int i = 0; i < 200; ++i)
        articulos.agregar({QStringLiteral("ART%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("Artículo %1").arg(i),
                           QStringLiteral("Inventario"), 10, QStringLiteral("A"), i + 1});
    articulos.vaciar();
    t.confirmar();
}

QString escribir(const QTemporaryDir& dir, const QString& nombre, const QStringList& lineas)
{
    const QString ruta = dir.filePath(nombre);
    escribir_archivo_texto(ruta, lineas, CodigoPagina::Windows1252);
    return ruta;
}

void informar(const char* nombre, const ResultadoCarga& r)
{
    if (r.estado != ResultadoCarga::Estado::Aplicada)
        std::printf("%-8s la carga no se aplicó: %s\n", nombre,
                    qPrintable(texto_resultado_carga(definicion_carga(CargaConsola::EncVenta), r).left(300)));
}

void medir(const char* nombre, int encabezados, int lineas, int pagos)
{
    Conexion& c = conexion();
    banco::imprimir(nombre, "empresa, clientes y artículos", banco::medir_ms([&] { preparar(c); }));
    QTemporaryDir dir;
    QStringList enc, ren, pag;
    for (int i = 1; i <= encabezados; ++i) {
        QStringList f(29, QStringLiteral("0"));
        f[0] = QStringLiteral("FV");
        f[1] = QString::number(i);
        f[2] = QStringLiteral("J");
        f[3] = QStringLiteral("J-") + rif(i % kClientes);
        f[4] = QString::number(i);
        f[5] = QStringLiteral("10/03/2025");
        f[8] = QStringLiteral("100");
        f[10] = QStringLiteral("116");
        f[12] = QStringLiteral("10/04/2025");
        f[13] = QStringLiteral("migrado");
        f[14] = f[16] = f[21] = f[28] = QStringLiteral("NULL");
        f[15] = QStringLiteral("FV");
        f[20] = f[24] = QString();
        f[25] = QStringLiteral("Valencia");
        enc << f.join(u';');
        for (int l = 0; l < lineas; ++l)
            ren << QStringLiteral("FV;%1;ART%2;Artículo;A;%3;10,50;%4;0;10/03/2025")
                       .arg(i)
                       .arg((i + l) % 200, 5, 10, QLatin1Char('0'))
                       .arg(1 + l % 3)
                       .arg(l % 2 ? QStringLiteral("16") : QStringLiteral("NULL"));
    }
    for (int i = 0; i < pagos; ++i)
        pag << QStringLiteral("FV;%1;C%2;Cliente;15/03/2025;%3;CAJA_PRINCIPAL;1.1.02").arg(i + 1).arg(i % kClientes).arg(10 + i % 90);
    const QString archivo_enc = escribir(dir, QStringLiteral("enc_venta.txt"), enc);
    const QString archivo_ren = escribir(dir, QStringLiteral("ren_venta.txt"), ren);
    const QString archivo_pag = escribir(dir, QStringLiteral("pagos.txt"), pag);

    ResultadoCarga r;
    banco::imprimir(nombre, qPrintable(QStringLiteral("enc_venta: %1 encabezados").arg(encabezados)),
                    banco::medir_ms([&] { r = cargar_archivo_consola(CargaConsola::EncVenta, archivo_enc, false, false); }));
    informar(nombre, r);
    banco::refrescar_estadisticas(c, {"encventa", "clientes"});
    banco::imprimir(nombre, qPrintable(QStringLiteral("ren_venta: %1 renglones con sus totales").arg(ren.size())),
                    banco::medir_ms([&] { r = cargar_archivo_consola(CargaConsola::RenVenta, archivo_ren, false, false); }));
    informar(nombre, r);
    banco::imprimir(nombre, qPrintable(QStringLiteral("Pagos en Lotes: %1 pagos").arg(pagos)),
                    banco::medir_ms([&] { r = cargar_archivo_consola(CargaConsola::PagosLotes, archivo_pag, false, false); }));
    informar(nombre, r);
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT COUNT(*) AS n, SUM(total) AS t FROM encventa"));
    std::printf("%-8s %d documentos, total %.2f\n", nombre, rs.entero(QStringLiteral("n")), rs.doble(QStringLiteral("t")));
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int encabezados = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5000;
    const int lineas = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 10;
    const int pagos = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 20000;
    InterfazBanco interfaz;
    instalar_interfaz(&interfaz);
    banco::en_cada_base(conexion(), QStringLiteral("cargas_consola"),
                        [&](const char* nombre) { medir(nombre, encabezados, lineas, pagos); });
    return 0;
}
