// Notes and conversions: a 500-line order converted by quantities (one transaction, the pending
// quantities read for the grid first) and a 500-line credit note copied from an invoice and
// registered.
//   bench_notas [repetitions]   (default 3)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
#include "banco.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "sales/conversion_documentos.h"
#include "sales/documento_venta.h"
#include "sales/guardar_venta.h"
#include "sales/notas.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QApplication>

using namespace morvel;

namespace {

class InterfazBanco : public InterfazQt {
public:
    void mensaje(TipoMensaje, const QString&, const QString& texto) override { std::fprintf(stderr, "%s\n", qPrintable(texto)); }
};

constexpr int kLineas = 500;
const QDate kFecha(2025, 3, 10);

QString codigo(int i) { return QStringLiteral("ART%1").arg(i, 5, 10, QLatin1Char('0')); }

void preparar(Conexion& c)
{
    crear_estructura_empresa(c);
    actualizar_esquema_inicio(c);
    sesion().fijar(c.backend());
    sesion().usuario_login = sesion().usuario_nombre = QStringLiteral("CONTABLE");
    Transaccion t(c);
    c.ejecutar(QStringLiteral("INSERT INTO alm_art (desc_alm) VALUES ('Principal')"));
    c.ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, razonsocial) VALUES ('J', '1', 'Cliente')"));
    c.ejecutar(QStringLiteral("DELETE FROM iva"));
    c.ejecutar(QStringLiteral("INSERT INTO iva (tipoiva, fechad, valor) VALUES ('A', '2020-01-01', 16), ('B', '2020-01-01', 8)"));
    for (int i = 0; i < kLineas; ++i)
        c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, precio, tipoiva, id) VALUES (?, ?, 'Servicio', 10, ?, ?)"),
                   {codigo(i), QStringLiteral("Artículo %1").arg(i), i % 3 ? QStringLiteral("A") : QStringLiteral("B"), i + 1});
    t.confirmar();
}

int documento(const QString& tipo)
{
    DocumentoVenta d;
    EncabezadoVenta& e = d.encabezado;
    e.tipo_doc = e.tipo_doca = tipo;
    e.tipo = QStringLiteral("J");
    e.codcli = QStringLiteral("1");
    e.fecha_emision = e.fecha_vence = e.fecha_iva = e.fecha_islr = e.fecha_islr2 = kFecha;
    for (int i = 0; i < kLineas; ++i) {
        RenglonVenta r;
        r.codigo = codigo(i);
        r.descripcion = QStringLiteral("Artículo %1").arg(i);
        r.cantidad = 10;
        r.precio = 10 + i;
        r.tipo_iva = i % 3 ? QStringLiteral("A") : QStringLiteral("B");
        r.porc_iva = i % 3 ? 16 : 8;
        calcular_renglon(r, false);
        d.renglones.push_back(r);
    }
    TasasIva tasas(kFecha);
    const TotalesVenta t = calcular_totales_venta(d.renglones, EntradaTotales{}, tasas);
    e.subtotal = t.base;
    e.tiva = t.iva;
    e.total = t.total;
    OpcionesGuardarVenta op;
    op.nuevo = true;
    return guardar_documento_venta(d, op).numero;
}

void medir(Conexion& c, const char* nombre, int veces)
{
    banco::imprimir(nombre, "empresa y artículos", banco::medir_ms([&] { preparar(c); }));
    double cargar = 0, convertir = 0, registrar = 0;
    int fallos = 0;
    for (int v = 0; v < veces; ++v) {
        const QString pedido = QString::number(documento(QStringLiteral("PS")));
        std::vector<RenglonConversion> filas;
        cargar += banco::medir_ms([&] { filas = cargar_renglones_documento(true, QStringLiteral("PS"), pedido, QStringLiteral("J 1")); });
        for (RenglonConversion& f : filas)
            f.procesar = 4;
        DatosConversion d;
        d.origen_tipo = QStringLiteral("PS");
        d.origen_numero = pedido;
        d.tipo_doc = QStringLiteral("FV");
        d.automatica = true;
        d.fecha = d.vence = kFecha;
        d.renglones = filas;
        convertir += banco::medir_ms([&] { fallos += convertir_venta_por_cantidades(d).hecha ? 0 : 1; });

        const QString factura = QString::number(documento(QStringLiteral("FV")));
        registrar += banco::medir_ms([&] {
            const OrigenNota o = llenar_grid_ventas(QStringLiteral("FV"), factura, -1, false);
            DatosNota n;
            n.origen_tipo = QStringLiteral("FV");
            n.origen_numero = factura;
            n.tipo_doc = QStringLiteral("NC");
            n.automatica = true;
            n.fecha = n.vence = kFecha;
            n.renglones = o.renglones;
            TasasIva tasas(kFecha);
            n.totales = calcular_totales_nota(n.renglones, EntradaTotalesNota{}, tasas);
            fallos += registrar_nota_venta(n).registrada ? 0 : 1;
        });
    }
    banco::imprimir(nombre, "cargar un pedido de 500 renglones para convertir", cargar / veces);
    banco::imprimir(nombre, "convertir un pedido de 500 renglones por cantidades", convertir / veces);
    banco::imprimir(nombre, "copiar y registrar una nota de 500 renglones", registrar / veces);
    if (fallos)
        std::printf("%-8s %d operaciones fallaron\n", nombre, fallos);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int veces = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 3;
    InterfazBanco interfaz;
    instalar_interfaz(&interfaz);
    fijar_reloj(QDateTime(kFecha, QTime(10, 0)));
    {
        QTemporaryDir dir;
        Conexion& c = conexion();
        c.abrir_sqlite(dir.filePath(QStringLiteral("notas.db")), true);
        medir(c, "sqlite", veces);
        c.cerrar();
    }
    banco::en_base_mariadb(conexion(), QStringLiteral("bench_notas_%1").arg(QCoreApplication::applicationPid()),
                           [&] { medir(conexion(), "mariadb", veces); });
    return 0;
}
