// Sales documents: saving new invoices of 10 and 200 lines (one transaction each, numbers taken
// inside it), reloading them, saving them again, and entering one more line in a loaded
// document (one line recomputed, the totals from the lines in memory).
//   bench_ventas [invoices per size]   (default 20; also measured at ten times fewer)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
#include "banco.h"
#include "volcado.h"
#include "suelo_registro_ventas.h"
#include "core/ajustes_empresa.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "sales/cargar_venta.h"
#include "sales/documento_venta.h"
#include "sales/guardar_venta.h"
#include "sales/modelo_renglones_venta.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

using namespace morvel;

namespace {

class InterfazBanco : public InterfazQt {
public:
    void mensaje(TipoMensaje, const QString&, const QString& texto) override { std::fprintf(stderr, "%s\n", qPrintable(texto)); }
};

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
    for (int i = 0; i < 400; ++i)
        c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, precio, tipoiva, id) VALUES (?, ?, 'Inventario', 10, ?, ?)"),
                   {codigo(i), QStringLiteral("Artículo %1").arg(i), i % 3 ? QStringLiteral("A") : QStringLiteral("B"), i + 1});
    t.confirmar();
}

DocumentoVenta factura(int lineas)
{
    DocumentoVenta d;
    EncabezadoVenta& e = d.encabezado;
    e.tipo_doc = e.tipo_doca = QStringLiteral("FV");
    e.tipo = QStringLiteral("J");
    e.codcli = QStringLiteral("1");
    e.fecha_emision = e.fecha_vence = e.fecha_iva = e.fecha_islr = e.fecha_islr2 = QDate(2025, 3, 10);
    // with MORVEL_BENCH_VARIADAS fractional and negative quantities and prices, line discounts,
    // an exchange rate with many decimals, a commission and exempt lines
    const bool variadas = !qEnvironmentVariableIsEmpty("MORVEL_BENCH_VARIADAS");
    for (int i = 0; i < lineas; ++i) {
        RenglonVenta r;
        r.codigo = codigo(i);
        r.descripcion = QStringLiteral("Artículo %1").arg(i);
        r.cantidad = variadas && i % 4 == 1 ? 0.333 : variadas && i % 7 == 3 ? -2 : 1 + i % 5;
        r.precio = variadas && i % 6 == 5 ? -3.35 : variadas && i % 6 == 2 ? 12.34567 : 10 + i;
        r.tipo_iva = variadas && i % 5 == 4 ? QStringLiteral("E") : i % 3 ? QStringLiteral("A") : QStringLiteral("B");
        r.porc_iva = r.tipo_iva == QLatin1String("E") ? 0 : i % 3 ? 16 : 8;
        if (variadas) {
            r.descuento = i % 8 == 6 ? 2.5 : 0;
            r.dolar = 36.1234567891;
            r.comision = i % 3 == 0 ? 1.25 : 0;
            r.descontar = i % 9 == 4 ? 0.1 : 0;
            r.cajas = i % 5 == 0 ? 1.5 : 0;
        }
        r.almacen = 1;
        calcular_renglon(r, false);
        d.renglones.push_back(r);
    }
    TasasIva tasas(e.fecha_emision);
    const TotalesVenta t = calcular_totales_venta(d.renglones, EntradaTotales{}, tasas);
    e.subtotal = t.base;
    e.tiva = t.iva;
    e.total = t.total;
    return d;
}

// The raw floor of saving `cantidad` invoices of `lineas` lines: what a registration reads and
// writes (bench/suelo_registro_ventas.h), each invoice in one transaction that is then rolled back; of
// loading one: its header and lines read as bare SELECTs.
double suelo_guardar(Conexion& c, int cantidad, int lineas)
{
    std::vector<banco::RenglonSuelo> renglones;
    for (int l = 0; l < lineas; ++l)
        renglones.push_back({codigo(l % 400), QStringLiteral("Artículo %1").arg(l), l % 3 ? QStringLiteral("A") : QStringLiteral("B"),
                             double(1 + l % 5), double(10 + l), l % 3 ? 16.0 : 8.0});
    return banco::medir_ms([&] {
        for (int i = 0; i < cantidad; ++i) {
            Transaccion t(c);
            banco::escribir_venta_suelo(c, QStringLiteral("FV"), 900000 + i, QDate(2025, 3, 10), QStringLiteral("FV"), 900000 + i, renglones);
        }
    });
}

// The floor this bench printed before: ten columns of the header and eight of the lines, all
// invoices in one transaction, no number, counter or audit row.
double suelo_guardar_anterior(Conexion& c, int cantidad, int lineas)
{
    return banco::medir_ms([&] {
        Transaccion t(c);
        for (int i = 0; i < cantidad; ++i) {
            c.ejecutar(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, fecha_emision, fecha_vence, subtotal, tiva, "
                                      "total, status) VALUES ('FV', ?, 'J', '1', ?, ?, 100, 16, 116, 'PENDIENTE')"),
                       {900000 + i, QDate(2025, 3, 10), QDate(2025, 3, 10)});
            banco::Lote r(c, QStringLiteral("INSERT INTO renventa (tipo_doc, numero, codart, desc_art, cantidad, precio, tipo_iva, porc_iva) VALUES "),
                          8);
            for (int l = 0; l < lineas; ++l)
                r.agregar({QStringLiteral("FV"), 900000 + i, codigo(l % 200), QStringLiteral("x"),
                           1, 10, QStringLiteral("A"), 16});
        }
    });
}

double suelo_cargar(Conexion& c, const std::vector<int>& numeros)
{
    return banco::medir_ms([&] {
        for (int n : numeros) {
            banco::leer_filas(c, QStringLiteral("SELECT e.*, cl.razonsocial, cl.observacion FROM encventa e INNER JOIN clientes cl "
                                                "ON cl.tipo = e.tipo AND cl.codigo = e.codcli WHERE e.tipo_doc = 'FV' AND e.numero = ?"),
                              {n});
            banco::leer_filas(c, QStringLiteral("SELECT r.*, a.cc_venta, a.multiplo FROM renventa r LEFT JOIN articulos a ON a.codigo = r.codart "
                                                "WHERE r.tipo_doc = 'FV' AND r.numero = ? ORDER BY r.id_renglon"),
                              {n});
        }
    });
}

// The loading floor this bench printed before: the header and the lines without the client,
// the articles or the lines' order.
double suelo_cargar_anterior(Conexion& c, const std::vector<int>& numeros)
{
    return banco::medir_ms([&] {
        for (int n : numeros) {
            banco::leer_filas(c, QStringLiteral("SELECT * FROM encventa WHERE tipo_doc = 'FV' AND numero = ?"), {n});
            banco::leer_filas(c, QStringLiteral("SELECT * FROM renventa WHERE tipo_doc = 'FV' AND numero = ?"), {n});
        }
    });
}

QString texto_variante(const QVariant& v) { return QLatin1String(v.typeName()) + u':' + v.toString(); }

// MORVEL_BENCH_VOLCADO: every field of the loaded documents' headers' amounts and lines, doubles as bits.
void volcar_documentos(const std::vector<DocumentoVenta>& documentos, const QString& nombre)
{
    QFile f;
    if (!banco::abrir_volcado(f, nombre))
        return;
    QTextStream o(&f);
    for (const DocumentoVenta& d : documentos) {
        const EncabezadoVenta& e = d.encabezado;
        o << e.tipo_doc << ' ' << e.numero << ' ' << e.numcontrol << ' ' << e.fecha_emision.toString(Qt::ISODate) << ' '
          << banco::bits_doble(e.subtotal) << ' ' << banco::bits_doble(e.total) << ' ' << banco::bits_doble(e.tiva) << ' ' << e.status << '\n';
        for (const RenglonVenta& r : d.renglones)
            o << "  " << r.codigo << '|' << r.descripcion << '|' << texto_variante(r.almacen) << '|' << r.almacen_desc << '|'
              << texto_variante(r.unidad) << '|' << r.unidad_desc << '|' << banco::bits_doble(r.cantidad) << '|' << banco::bits_doble(r.precio) << '|'
              << r.tipo_iva << '|' << banco::bits_doble(r.descuento) << '|' << banco::bits_doble(r.subtotal) << '|' << banco::bits_doble(r.iva) << '|'
              << banco::bits_doble(r.total) << '|' << r.tipo_iva2 << '|' << banco::bits_doble(r.porc_iva) << '|' << r.ubicacion << '|' << r.id_renglon
              << '|' << r.nota << '|' << banco::bits_doble(r.iva_unidad) << '|' << r.cod_aux << '|' << r.lote << '|'
              << texto_variante(r.vencimiento) << '|' << r.alerta << '|' << texto_variante(r.presentacion) << '|' << banco::bits_doble(r.cajas)
              << '|' << r.requisicion << '|' << r.prestador << '|' << banco::bits_doble(r.comision) << '|' << banco::bits_doble(r.descontar) << '|'
              << banco::bits_doble(r.dolar) << '|' << banco::bits_doble(r.multiplo) << '|' << r.cuenta_venta << '\n';
    }
}

void medir(Conexion& c, const char* nombre, int cantidad)
{
    banco::imprimir(nombre, qPrintable(QStringLiteral("empresa y artículos (%1 facturas de cada tamaño)").arg(cantidad)),
                    banco::medir_ms([&] { preparar(c); }));
    for (int lineas : {10, 200}) {
        std::vector<int> numeros;
        OpcionesGuardarVenta op;
        op.nuevo = true;
        int fallos = 0;
        // the documents as the form hands them over, built before the saves are timed (their
        // rates and totals were timed with the saves before)
        std::vector<DocumentoVenta> nuevos;
        const double armar = banco::medir_ms([&] {
            for (int i = 0; i < cantidad; ++i)
                nuevos.push_back(factura(lineas));
        });
        const double guardar = banco::medir_ms([&] {
            for (int i = 0; i < cantidad; ++i) {
                DocumentoVenta& d = nuevos[size_t(i)];
                const ResultadoGuardarVenta r = guardar_documento_venta(d, op);
                if (r.guardado)
                    numeros.push_back(r.numero);
                else
                    ++fallos;
            }
        });
        banco::imprimir(nombre, qPrintable(QStringLiteral("guardar una factura nueva de %1 renglones").arg(lineas)), guardar / cantidad);
        banco::imprimir(nombre, "  building the document (rates and totals; timed with the save before)", armar / cantidad);
        banco::imprimir_suelo(nombre, suelo_guardar(c, cantidad, lineas) / cantidad);
        banco::imprimir(nombre, "  the old floor (ten header columns, eight line columns, one transaction)",
                        suelo_guardar_anterior(c, cantidad, lineas) / cantidad);
        if (fallos)
            std::printf("%-8s %d facturas no se guardaron\n", nombre, fallos);
        std::vector<DocumentoVenta> leidos(numeros.size());
        const double cargar = banco::medir_ms([&] {
            for (size_t i = 0; i < numeros.size(); ++i)
                leer_documento_venta(QStringLiteral("FV"), QString::number(numeros[i]), leidos[i]);
        });
        banco::imprimir(nombre, qPrintable(QStringLiteral("cargar una factura de %1 renglones").arg(lineas)), cargar / cantidad);
        volcar_documentos(leidos, QStringLiteral("ventas-%1-%2-%3").arg(QLatin1String(nombre)).arg(cantidad).arg(lineas));
        banco::imprimir_suelo(nombre, suelo_cargar(c, numeros) / cantidad);
        banco::imprimir(nombre, "  the old floor (no client, articles or order)", suelo_cargar_anterior(c, numeros) / cantidad);
        OpcionesGuardarVenta mod;
        const double regrabar = banco::medir_ms([&] {
            for (DocumentoVenta& d : leidos) {
                d.renglones.front().cantidad += 1;
                guardar_documento_venta(d, mod);
            }
        });
        banco::imprimir(nombre, qPrintable(QStringLiteral("guardar de nuevo una factura de %1 renglones").arg(lineas)),
                        regrabar / cantidad);
        // One more line entered in a loaded document: the line's formulas and the totals from the
        // lines held in memory; nothing is read again.
        ModeloRenglonesVenta m;
        m.fijar_renglones(leidos.front().renglones);
        TasasIva tasas(QDate(2025, 3, 10));
        tasas.tasa(QStringLiteral("A"));
        tasas.tasa(QStringLiteral("B"));
        const int veces = 1000;
        const double entrar = banco::medir_ms([&] {
            for (int i = 0; i < veces; ++i) {
                m.setData(m.index(m.rowCount() - 1, col_venta::Cantidad - 1), double(1 + i % 7));
                calcular_totales_venta(m.renglones(), EntradaTotales{}, tasas);
            }
        });
        banco::imprimir(nombre, qPrintable(QStringLiteral("cambiar una cantidad y los totales (%1 renglones)").arg(lineas)),
                        entrar / veces);
    }
    // MORVEL_BENCH_HUELLA=1: the rows the saves wrote, to compare two builds
    banco::imprimir_huellas(c, nombre,
                            {"SELECT * FROM encventa ORDER BY tipo_doc, numero", "SELECT * FROM renventa ORDER BY id_renglon",
                             "SELECT * FROM tipo_doc ORDER BY td_tipo", "SELECT * FROM tipo_doc_nro ORDER BY td_serie, td_nro",
                             "SELECT ta_usuario, ta_maquina, ta_accion, ta_modulo, ta_fecha, ta_hora FROM trab_auditoria ORDER BY ta_id",
                             "SELECT * FROM factura_igtf ORDER BY fi_td, fi_nro"});
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int cantidad = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20;
    InterfazBanco interfaz;
    instalar_interfaz(&interfaz);
    fijar_reloj(QDateTime(QDate(2025, 3, 10), QTime(10, 0)));
    // at ten times fewer invoices first, so a cost that grows faster than the work shows
    for (const int k : {10, 1})
        banco::en_cada_base(conexion(), QStringLiteral("ventas"), [&](const char* nombre) {
            medir(conexion(), nombre, std::max(1, cantidad / k));
        });
    return 0;
}
