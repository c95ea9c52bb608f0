// Commission reports over a month of invoices with their collections, and the bulk price update
// over many articles with quantity brackets.
//   bench_comisiones [invoices] [sellers] [articles]   (default 20000, 50 and 10000)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
#include "banco.h"
#include "core/ajustes_empresa.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "sales/comisiones/esquemas_comision.h"
#include "sales/comisiones/reporte_comision.h"
#include "sales/comisiones/reportes_comision_ventas.h"
#include "sales/precios/ajuste_precios.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QApplication>

using namespace morvel;

namespace {

class InterfazBanco : public InterfazQt {
public:
    void mensaje(TipoMensaje, const QString&, const QString& texto) override { std::fprintf(stderr, "%s\n", qPrintable(texto)); }
    Respuesta pregunta(const QString&, const QString&, bool, bool) override { return Respuesta::Si; }
};

const QDate kMes(2025, 3, 1);

void preparar(Conexion& c, int facturas, int vendedores, int articulos) {
    crear_estructura_empresa(c);
    actualizar_esquema_inicio(c);
    sesion().fijar(c.backend());
    sesion().usuario_login = sesion().usuario_nombre = QStringLiteral("CONTABLE");
    Transaccion t(c);
    c.ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, razonsocial, nombre) VALUES ('J', '1', 'Cliente', 'Cliente')"));
    c.ejecutar(QStringLiteral("INSERT INTO iva (tipoiva, fechad, valor) VALUES ('A', ?, 16)"), {c.valor_para_enlazar(QDate(2020, 1, 1))});
    {
        banco::Lote l(c, QStringLiteral("INSERT INTO trabajador (id_trabajador, nombre, apellido, vendedor, cobrador, porc_con, id_sup, socio) VALUES "), 8);
        for (int v = 1; v <= vendedores; ++v)
            l.agregar({v, QStringLiteral("Vendedor"), QString::number(v), -1, -1, 2, v <= 5 ? QVariant() : QVariant(1 + v % 5), v % 2 ? -1 : 0});
    }
    {
        banco::Lote a(c, QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoiva, precio, precio2, venta, inactivo, consulta, id) VALUES "), 9);
        for (int i = 1; i <= articulos; ++i) {
            const QString cod = QStringLiteral("A%1").arg(i, 6, 10, QLatin1Char('0'));
            a.agregar({cod, QStringLiteral("Artículo ") + cod, QStringLiteral("A"), 10 + i % 90, 12 + i % 90, -1, 0, i <= 20 ? 1 + i % 2 : 0, i});
        }
    }
    {
        banco::Lote p(c, QStringLiteral("INSERT INTO lista_precio (codart, desde, hasta, precio) VALUES "), 4);
        for (int i = 1; i <= articulos; ++i) {
            const QString cod = QStringLiteral("A%1").arg(i, 6, 10, QLatin1Char('0'));
            p.agregar({cod, 1, 10, 9 + i % 90});
            p.agregar({cod, 11, 100, 8 + i % 90});
        }
    }
    {
        banco::Lote e(c, QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, numcontrol, fecha_emision, fecha_vence, subtotal, texcenta, "
                                 "tiva, total, total_islr, total_islr2, porc_ret_iva, status, vendedor, tipo_doca, numeroa, com_dcto) VALUES "), 19);
        banco::Lote r(c, QStringLiteral("INSERT INTO renventa (tipo_doc, numero, codart, desc_art, cantidad, precio, porc_iva, id_comi, comision) VALUES "), 9);
        banco::Lote m(c, QStringLiteral("INSERT INTO enc_cxc (id_mov, tipo, codcli, fecha, anticipo, tipo_mov) VALUES "), 6);
        banco::Lote b(c, QStringLiteral("INSERT INTO ren_cxc (id_mov, tipo_doc, numero, monto, fecha) VALUES "), 5);
        int mov = 0;
        for (int i = 1; i <= facturas; ++i) {
            const QVariant emision = c.valor_para_enlazar(kMes.addDays(i % 28));
            const QVariant vence = c.valor_para_enlazar(kMes.addDays(i % 28 + 15));
            const double sub = 100 + i % 900;
            const int vendedor = 1 + i % vendedores;
            e.agregar({QStringLiteral("FV"), i, QStringLiteral("J"), QStringLiteral("1"), i, emision, vence, sub, 0, sub * 0.16, sub * 1.16, 0, 0,
                       0, QStringLiteral("PENDIENTE"), vendedor, QStringLiteral("FV"), i, 0});
            const QString cod = QStringLiteral("A%1").arg(1 + i % 20, 6, 10, QLatin1Char('0'));
            r.agregar({QStringLiteral("FV"), i, cod, QStringLiteral("Servicio"), 1 + i % 3, sub / (1 + i % 3), 16, vendedor, 5});
            // most invoices are collected in full, some in two payments, a few not at all
            if (i % 10 == 0) continue;
            const int pagos = i % 4 == 0 ? 2 : 1;
            for (int k = 0; k < pagos; ++k) {
                m.agregar({++mov, QStringLiteral("J"), QStringLiteral("1"), c.valor_para_enlazar(kMes.addDays(i % 28 + k)), 0,
                           k ? QStringLiteral("TF") : QStringLiteral("EF")});
                b.agregar({mov, QStringLiteral("FV"), i, sub * 1.16 / pagos, c.valor_para_enlazar(kMes.addDays(i % 28 + k))});
            }
        }
    }
    c.ejecutar(QStringLiteral("INSERT INTO comision (com_tipo, com_ini, com_con, com_est) VALUES (-1, ?, 20, 10), (0, ?, 30, 15)"),
               {c.valor_para_enlazar(QDate(2025, 1, 1)), c.valor_para_enlazar(QDate(2025, 1, 1))});
    t.confirmar();
    banco::refrescar_estadisticas(c, {"encventa", "renventa", "enc_cxc", "ren_cxc", "articulos", "lista_precio", "trabajador"});
}

int esquema_banco(Conexion& c, const QString& descripcion, int tipo) {
    EsquemaEditado e;
    e.descripcion = descripcion;
    e.tipo = tipo;
    e.base = kBaseMontos;
    e.filas = {{0, 0, 300, 1}, {0, 300.01, 700, 2}, {0, 700.01, 99999, 3}};
    return guardar_esquema_comision(c, e);
}

void medir(Conexion& c, const char* nombre, int facturas, int vendedores, int articulos) {
    banco::imprimir(nombre, qPrintable(QStringLiteral("empresa, %1 facturas, %2 vendedores, %3 artículos").arg(facturas).arg(vendedores).arg(articulos)),
                    banco::medir_ms([&] { preparar(c, facturas, vendedores, articulos); }));
    const int ventas = esquema_banco(c, QStringLiteral("Ventas"), kComisionVentas);
    const int cobranza = esquema_banco(c, QStringLiteral("Cobranza"), kComisionCobranza);
    Hoja h;
    OpcionesComision o;
    o.desde = kMes;
    o.hasta = kMes.addMonths(1).addDays(-1);
    o.titulo_periodo = QStringLiteral("Marzo / 2025");
    const auto correr = [&](const char* que, int esquema, bool resumen, bool supervisor, bool mensual) {
        o.esquema = esquema;
        o.resumen = resumen;
        o.por_supervisor = supervisor;
        o.solo_supervisores = supervisor;
        banco::imprimir(nombre, que, banco::medir_ms([&] { mensual ? resumen_comision_mes(c, h, o) : reporte_comision(c, h, o); }));
    };
    correr("Reporte de Comisión: ventas, detalle", ventas, false, false, false);
    correr("Reporte de Comisión: ventas, resumen supervisores", ventas, true, true, false);
    correr("Reporte de Comisión: cobranza, detalle", cobranza, false, false, false);
    correr("Reporte de Comisión: cobranza, resumen", cobranza, true, false, false);
    correr("Resumida: ventas del mes", ventas, false, false, true);
    correr("Resumida: cobranza del mes", cobranza, false, false, true);
    OpcionesCuadreConsultas k;
    k.desde = o.desde;
    k.hasta = o.hasta;
    banco::imprimir(nombre, "Cuadre de Caja (consultas)", banco::medir_ms([&] { reporte_cuadre_consultas(c, h, k); }));
    std::vector<FilaPrecio> filas;
    banco::imprimir(nombre, qPrintable(QStringLiteral("Ajustar Precios: listar %1 artículos con rangos").arg(articulos)),
                    banco::medir_ms([&] { filas = listar_precios(c, FiltrosArticulos{}, QStringLiteral("precio2")); }));
    std::vector<PrecioNuevo> nuevos;
    for (const FilaPrecio& f : filas) nuevos.push_back({f.codigo, f.precio * 1.1, f.rango, f.desde, f.hasta});
    banco::imprimir(nombre, qPrintable(QStringLiteral("Ajustar Precios: procesar %1 precios").arg(nuevos.size())),
                    banco::medir_ms([&] { escribir_precios(c, QStringLiteral("precio2"), nuevos); }));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int facturas = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20000;
    const int vendedores = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 50;
    const int articulos = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 10000;
    InterfazBanco interfaz;
    instalar_interfaz(&interfaz);
    fijar_reloj(QDateTime(QDate(2025, 4, 2), QTime(10, 0)));
    {
        QTemporaryDir dir;
        Conexion& c = conexion();
        c.abrir_sqlite(dir.filePath(QStringLiteral("comisiones.db")), true);
        medir(c, "sqlite", facturas, vendedores, articulos);
        c.cerrar();
    }
    banco::en_base_mariadb(conexion(), QStringLiteral("bench_comisiones_%1").arg(QCoreApplication::applicationPid()),
                           [&] { medir(conexion(), "mariadb", facturas, vendedores, articulos); });
    return 0;
}
