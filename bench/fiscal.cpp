// Fiscal printers: documents printed through the spool exchange (the software printer answering
// in process), a fiscal machine's day summary of 2,000 numbers loaded as documents, and a daily
// sales relation of 2,000 lines saved in one transaction; the summary and the relation are also
// measured at ten times fewer rows, each beside the raw SQL of the rows it writes.
//   bench_fiscal [documents through the exchange] [summary numbers and relation lines]   (default 500 2000)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
#include "banco.h"
#include "core/ajustes_empresa.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "fiscal/comandos_fiscales.h"
#include "fiscal/impresora_virtual.h"
#include "fiscal/intercambio_fiscal.h"
#include "fiscal/relacion_ventas.h"
#include "fiscal/resumen_maquina_fiscal.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QApplication>
#include <QDir>

using namespace morvel;

namespace {

const QDate kDia(2025, 3, 10);

class InterfazBanco : public InterfazQt {
public:
    void mensaje(TipoMensaje, const QString&, const QString& texto) override { std::fprintf(stderr, "%s\n", qPrintable(texto)); }
    Respuesta pregunta(const QString&, const QString& texto, bool, bool) override {
        std::fprintf(stderr, "%s\n", qPrintable(texto));
        return Respuesta::No;
    }
};

void preparar(Conexion& c, const QString& carpeta) {
    crear_estructura_empresa(c);
    actualizar_esquema_inicio(c);
    sesion().fijar(c.backend());
    sesion().usuario_login = sesion().usuario_nombre = QStringLiteral("CONTABLE");
    empresa() = AjustesEmpresa{};
    empresa().empresa_impresora_fiscal = 1;
    empresa().ruta_fiscal = carpeta;
    QDir(carpeta).removeRecursively();
    QDir().mkpath(carpeta + QStringLiteral("/fiscal"));
    Transaccion t(c);
    c.ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, razonsocial, direccion) VALUES ('J', '1', 'Cliente Uno C.A.', 'Av. Bolívar 1')"));
    c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, precio, tipoiva, id) VALUES ('A1', 'Artículo', 'Servicio', 10, 'A', 1)"));
    c.ejecutar(QStringLiteral("DELETE FROM iva"));
    c.ejecutar(QStringLiteral("INSERT INTO iva (tipoiva, fechad, valor) VALUES ('A', '2020-01-01', 16)"));
    c.ejecutar(QStringLiteral("INSERT INTO cierre_adm (ca_fecha, ca_activo, ca_contable) VALUES (?, -1, -1)"), {kDia});
    t.confirmar();
}

// The raw floor of a day summary of `numeros` machine numbers: the day's documents of the series
// deleted and the new headers and their two lines each written with batched INSERTs, undone
// afterwards.
double suelo_resumen(Conexion& c, int numeros) {
    Transaccion t(c);
    return banco::medir_ms([&] {
        banco::leer_filas(c, QStringLiteral("SELECT direccion FROM clientes WHERE tipo = 'J' AND codigo = '1'"));
        c.ejecutar(QStringLiteral("DELETE FROM renventa WHERE tipo_doc = 'ND' AND numero IN (SELECT numero FROM encventa e WHERE "
                                  "e.tipo_doc = 'ND' AND e.fecha_emision >= ? AND e.fecha_emision < ?)"),
                   {kDia, kDia.addDays(1)});
        c.ejecutar(QStringLiteral("DELETE FROM encventa WHERE tipo_doc = 'ND' AND fecha_emision >= ? AND fecha_emision < ?"),
                   {kDia, kDia.addDays(1)});
        {
            banco::Lote e(c, QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, numcontrol, fecha_emision, fecha_vence, "
                                            "subtotal, total, tiva, direccion, contado, texcenta, piva, tipo_doca, numeroa, fecha_islr, "
                                            "fecha_iva, fecha_dec_iva, nro_fact_z, num_fact, status, sel_precio, hr, usuario) VALUES "),
                          QStringLiteral("('ND', ?, 'J', '1', ?, ?, ?, 100, 117, 16, 'Av. Bolívar 1', -1, 1, 16, 'ND', ?, ?, ?, ?, "
                                         "'0001', ?, 'PENDIENTE', 1, '10:00:00', 'CONTABLE')"),
                          200);
            for (int n = 1; n <= numeros; ++n)
                e.agregar({n, n, kDia, kDia, n, kDia, kDia, kDia, QString::number(n)});
        }
        banco::Lote l(c, QStringLiteral("INSERT INTO renventa (tipo_doc, numero, codart, desc_art, tipo_iva, cantidad, precio, porc_iva, "
                                        "fecha, cant_alm) VALUES "),
                      QStringLiteral("('ND', ?, 'A1', 'Artículo', ?, 1, ?, ?, ?, 1)"), 200);
        for (int n = 1; n <= numeros; ++n) {
            l.agregar({n, QStringLiteral("A"), 100, 16, kDia});
            l.agregar({n, QStringLiteral("E"), 1, 0, kDia});
        }
    });
}

// The raw floor of a relation of `lineas` lines, two to a new document: the stored documents of
// the type read, the headers with their totals and the lines written with batched INSERTs,
// undone afterwards.
double suelo_relacion(Conexion& c, int lineas) {
    Transaccion t(c);
    return banco::medir_ms([&] {
        banco::leer_filas(c, QStringLiteral("SELECT numero FROM encventa WHERE tipo_doc = 'NC'"));
        {
            banco::Lote e(c, QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, numcontrol, fecha_emision, fecha_vence, "
                                            "subtotal, total, tiva, direccion, contado, piva, tipo_doca, numeroa, fecha_islr, fecha_iva, "
                                            "fecha_dec_iva, num_fact, status, sel_precio, dirigido, hr, usuario) VALUES "),
                          QStringLiteral("('NC', ?, 'J', '1', ?, ?, ?, 20, 23.2, 3.2, 'Av. Bolívar 1', -1, 16, 'NC', ?, ?, ?, ?, ?, "
                                         "'CANCELADO', 1, '0001', '10:00:00', 'CONTABLE')"),
                          200);
            for (int n = 1; n <= (lineas + 1) / 2; ++n)
                e.agregar({n, n, kDia, kDia.addDays(1), n, kDia, kDia, kDia, QString::number(n)});
        }
        banco::Lote l(c, QStringLiteral("INSERT INTO renventa (tipo_doc, numero, codart, desc_art, tipo_iva, cantidad, precio, porc_iva, "
                                        "fecha, cant_alm) VALUES "),
                      QStringLiteral("('NC', ?, 'A1', 'Artículo', 'A', 1, 10, 16, ?, 1)"), 200);
        for (int i = 0; i < lineas; ++i)
            l.agregar({1 + i / 2, kDia});
    });
}

void medir(Conexion& c, const char* nombre, int documentos, int filas, const QString& carpeta) {
    preparar(c, carpeta);
    if (documentos > 0) {
    ImpresoraVirtual& imp = impresora_virtual();
    fijar_atencion_espera_fiscal([&imp] { imp.atender_carpeta(carpeta_fiscal()); });
    {
        Transaccion t(c);
        for (int n = 1; n <= documentos; ++n) {
            c.ejecutar(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, fecha_emision, fecha_vence, status, tipo_doca, numeroa, "
                                      "contado, inicial, total) VALUES ('FV', ?, 'J', '1', ?, ?, 'PENDIENTE', 'FV', ?, -1, 0, 116)"),
                       {n, kDia, kDia, n});
            for (int l = 0; l < 5; ++l)
                c.ejecutar(QStringLiteral("INSERT INTO renventa (tipo_doc, numero, codart, desc_art, tipo_iva, cantidad, precio, porc_iva) "
                                          "VALUES ('FV', ?, 'A1', 'Artículo', 'A', 2, 10, 16)"),
                           {n});
        }
        t.confirmar();
    }
    int impresos = 0;
    banco::imprimir(nombre, qPrintable(QStringLiteral("%1 documentos por el intercambio fiscal").arg(documentos)), banco::medir_ms([&] {
        for (int n = 1; n <= documentos; ++n) {
            armar_encabezado_fiscal(QStringLiteral("FV"), n);
            armar_renglones_fiscales(QStringLiteral("FV"), n);
            enviar_documento_fiscal(QStringLiteral("FV"), n);
            if (traspaso().fiscal_estado == 1) ++impresos;
        }
    }));
    if (impresos != documentos) std::fprintf(stderr, "impresos %d de %d\n", impresos, documentos);
    fijar_atencion_espera_fiscal({});
    }

    ResumenMaquinaFiscal r;
    r.serie = QStringLiteral("ND");
    r.dia = kDia;
    r.cliente_tipo = QStringLiteral("J");
    r.cliente_codigo = QStringLiteral("1");
    r.articulo_codigo = QStringLiteral("A1");
    r.articulo_descripcion = QStringLiteral("Artículo");
    r.inicial = 1;
    r.final_ = filas;
    r.base = 200000;
    r.exento = 2000;
    r.iva = 32000;
    r.total = 234000;
    r.nro_z = QStringLiteral("0001");
    r.secuencia = true;
    const double suelo_r = suelo_resumen(c, filas);
    banco::imprimir(nombre, qPrintable(QStringLiteral("resumen de maquina fiscal de %1 numeros").arg(filas)),
                    banco::medir_ms([&] { generar_documentos_resumen(r); }));
    banco::imprimir_suelo(nombre, suelo_r);

    std::vector<LineaRelacion> lineas;
    for (int i = 0; i < filas; ++i) {
        LineaRelacion l;
        l.tipo_doc = QStringLiteral("NC");
        l.numero = l.numcontrol = QString::number(1 + i / 2);
        l.codcli = QStringLiteral("1");
        l.tipo = QStringLiteral("J");
        l.codart = QStringLiteral("A1");
        l.desc_art = QStringLiteral("Artículo");
        l.cantidad = QStringLiteral("1");
        l.precio = QStringLiteral("10,00");
        l.tipo_iva = QStringLiteral("A");
        l.porc_iva = l.piva = QStringLiteral("16");
        l.direccion = QStringLiteral("Av. Bolívar 1");
        lineas.push_back(l);
    }
    const double suelo_v = suelo_relacion(c, filas);
    banco::imprimir(nombre, qPrintable(QStringLiteral("relacion de ventas de %1 lineas").arg(filas)), banco::medir_ms([&] {
        guardar_relacion_ventas(lineas, kDia, QStringLiteral("0001"), QStringLiteral("Relación Ventas"));
    }));
    banco::imprimir_suelo(nombre, suelo_v);
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT COUNT(*) AS n, SUM(total) AS t, SUM(tiva) AS i FROM encventa WHERE tipo_doc IN ('ND', 'NC')"));
    std::printf("%-8s %d documentos del resumen y la relación, total %.2f, IVA %.2f\n", nombre, rs.entero(QStringLiteral("n")),
                rs.doble(QStringLiteral("t")), rs.doble(QStringLiteral("i")));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int documentos = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 500;
    const int filas = argc > 2 ? std::max(10, QString::fromLocal8Bit(argv[2]).toInt()) : 2000;
    InterfazBanco interfaz;
    instalar_interfaz(&interfaz);
    fijar_reloj(QDateTime(kDia, QTime(10, 0)));
    QTemporaryDir dir;
    // at ten times fewer rows first (the exchange only once), so a cost that grows faster than the work shows
    for (const int n : {std::max(10, filas / 10), filas}) {
        const int docs = n == filas ? documentos : 0;
        {
            Conexion& c = conexion();
            c.abrir_sqlite(dir.filePath(QStringLiteral("fiscal-%1.db").arg(n)), true);
            medir(c, "sqlite", docs, n, dir.filePath(QStringLiteral("spool-sqlite")));
            c.cerrar();
        }
        banco::en_base_mariadb(conexion(), QStringLiteral("bench_fiscal_%1").arg(QCoreApplication::applicationPid()),
                               [&] { medir(conexion(), "mariadb", docs, n, dir.filePath(QStringLiteral("spool-mariadb"))); });
    }
    return 0;
}
