// Counter sales of the fiscal-printer sales form: saving invoices of 10 and 200 lines through the
// sales writer, reading their lines back into the grid's lines with the document totals, and the
// stock cap of a line over 20,000 articles with lots.
//   bench_venta_fiscal [invoices per size]   (default 20)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
#include "banco.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "inventory/existencia_fecha.h"
#include "inventory/movimientos.h"
#include "sales/documento_venta.h"
#include "sales/guardar_venta.h"
#include "sales/renglones_venta_fiscal.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QApplication>

using namespace morvel;

namespace {

class InterfazBanco : public InterfazQt {
public:
    void mensaje(TipoMensaje, const QString&, const QString& texto) override { std::fprintf(stderr, "%s\n", qPrintable(texto)); }
};

constexpr int kArticulos = 20000;
constexpr int kConLote = 2000;  // articles with stock in lots
const QDate kFecha(2025, 3, 10);

QString codigo(int i) { return QStringLiteral("ART%1").arg(i, 5, 10, QLatin1Char('0')); }

void preparar(Conexion& c)
{
    crear_estructura_empresa(c);
    actualizar_esquema_inicio(c);
    sesion().fijar(c.backend());
    sesion().usuario_login = sesion().usuario_nombre = QStringLiteral("CONTABLE");
    instalar_motor_inventario();
    {
        Transaccion t(c);
        c.ejecutar(QStringLiteral("INSERT INTO alm_art (desc_alm) VALUES ('Principal')"));
        c.ejecutar(QStringLiteral("INSERT INTO ubicacion (pasillo, estante, repisa, descripcion, venta, compra, produccion, id_almacen) "
                                  "VALUES ('01', '01', '01', 'Principal', -1, -1, 0, 1)"));
        c.ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, razonsocial) VALUES ('J', '1', 'Cliente')"));
        c.ejecutar(QStringLiteral("DELETE FROM iva"));
        c.ejecutar(QStringLiteral("INSERT INTO iva (tipoiva, fechad, valor) VALUES ('A', '2020-01-01', 16), ('B', '2020-01-01', 8)"));
        for (int i = 0; i < kArticulos; ++i)
            c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, precio, tipoiva, id, cod_alm) "
                                      "VALUES (?, ?, 'Inventario', 10, ?, ?, 1)"),
                       {codigo(i), QStringLiteral("Artículo %1").arg(i), i % 3 ? QStringLiteral("A") : QStringLiteral("B"), i + 1});
        t.confirmar();
    }
    // stock in two lots for the first articles
    Transaccion t(c);
    Traspaso& tr = traspaso();
    tr.almacen_actual = 1;
    tr.movimiento_signo = 1;
    tr.movimiento_inventario_id = 0;
    EncabezadoMovimiento e;
    e.mi_fecha = QDate(2025, 1, 2);
    e.mi_comentario = QStringLiteral("inicial");
    e.mi_confirmado = -1;
    e.mi_mov = 1;
    guardar_encabezado_movimiento(e);
    for (int i = 0; i < kConLote; ++i)
        for (const char* lote : {"L1", "L2"}) {
            RenglonMovimiento r;
            r.mid_cod_art = r.mid_desc_art = codigo(i);
            r.cantidad = 50;
            r.precio = 5;
            r.mid_nro_lote = QString::fromLatin1(lote);
            r.descripcion_ubicacion = QStringLiteral("Principal");
            r.fecha = e.mi_fecha;
            r.mid_tipo_mov = 1;
            guardar_renglon_movimiento(r);
        }
    t.confirmar();
}

DocumentoVenta factura(int lineas)
{
    DocumentoVenta d;
    EncabezadoVenta& e = d.encabezado;
    e.tipo_doc = e.tipo_doca = QStringLiteral("FV");
    e.tipo = QStringLiteral("J");
    e.codcli = QStringLiteral("1");
    e.fecha_emision = e.fecha_vence = e.fecha_iva = e.fecha_islr = e.fecha_islr2 = kFecha;
    for (int i = 0; i < lineas; ++i) {
        RenglonVenta r;
        r.codigo = codigo(i);
        r.descripcion = QStringLiteral("Artículo %1").arg(i);
        r.cantidad = 1 + i % 5;
        r.precio = 10 + i;
        r.tipo_iva = i % 3 ? QStringLiteral("A") : QStringLiteral("B");
        r.porc_iva = i % 3 ? 16 : 8;
        r.almacen = 1;
        calcular_renglon(r, false);
        d.renglones.push_back(r);
    }
    return d;
}

void medir(Conexion& c, const char* nombre, int cantidad)
{
    banco::imprimir(nombre, "empresa, 20.000 artículos y lotes", banco::medir_ms([&] { preparar(c); }));
    for (int lineas : {10, 200}) {
        std::vector<int> numeros;
        OpcionesGuardarVenta op;
        op.nuevo = true;
        const double guardar = banco::medir_ms([&] {
            for (int i = 0; i < cantidad; ++i) {
                DocumentoVenta d = factura(lineas);
                const ResultadoGuardarVenta r = guardar_documento_venta(d, op);
                if (r.guardado)
                    numeros.push_back(r.numero);
            }
        });
        banco::imprimir(nombre, qPrintable(QStringLiteral("guardar una venta de %1 renglones").arg(lineas)), guardar / cantidad);
        double suma = 0;
        const double cargar = banco::medir_ms([&] {
            for (int n : numeros) {
                const std::vector<RenglonVentaFiscal> r = leer_renglones_venta_fiscal(QStringLiteral("FV"), n);
                suma += calcular_totales_documento(r, 0, kFecha).total_general;
            }
        });
        banco::imprimir(nombre, qPrintable(QStringLiteral("cargar renglones y totales de %1 renglones").arg(lineas)),
                        numeros.empty() ? 0 : cargar / double(numeros.size()));
    }
    const int veces = 200;
    double vendible = 0;
    const double existencia = banco::medir_ms([&] {
        for (int i = 0; i < veces; ++i)
            vendible += validar_cantidad(codigo(i * (kArticulos / veces)), 500, 1, i % 2 ? QStringLiteral("L1") : QString(), false);
    });
    banco::imprimir(nombre, "tope de existencia de un renglón (20.000 artículos, lotes)", existencia / veces);
    std::printf("%-8s cantidad vendible en total: %.0f (1500 esperado)\n", nombre, vendible);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int cantidad = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20;
    InterfazBanco interfaz;
    instalar_interfaz(&interfaz);
    fijar_reloj(QDateTime(kFecha, QTime(10, 0)));
    banco::en_cada_base(conexion(), QStringLiteral("venta_fiscal"), [&](const char* base) { medir(conexion(), base, cantidad); });
    return 0;
}
