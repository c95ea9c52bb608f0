// Fiscal printers: documents printed through the spool exchange (the software printer answering
// in process), a fiscal machine's day summary of 2,000 numbers loaded as documents, and a daily
// sales relation of 2,000 lines saved in one transaction.
//   bench_fiscal [documents through the exchange]   (default 500)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
#include "banco.h"
#include "core/ajustes_empresa.h"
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

void medir(Conexion& c, const char* nombre, int documentos, const QString& carpeta) {
    preparar(c, carpeta);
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

    ResumenMaquinaFiscal r;
    r.serie = QStringLiteral("ND");
    r.dia = kDia;
    r.cliente_tipo = QStringLiteral("J");
    r.cliente_codigo = QStringLiteral("1");
    r.articulo_codigo = QStringLiteral("A1");
    r.articulo_descripcion = QStringLiteral("Artículo");
    r.inicial = 1;
    r.final_ = 2000;
    r.base = 200000;
    r.exento = 2000;
    r.iva = 32000;
    r.total = 234000;
    r.nro_z = QStringLiteral("0001");
    r.secuencia = true;
    banco::imprimir(nombre, "resumen de maquina fiscal de 2.000 numeros", banco::medir_ms([&] { generar_documentos_resumen(r); }));

    std::vector<LineaRelacion> lineas;
    for (int i = 0; i < 2000; ++i) {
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
    banco::imprimir(nombre, "relacion de ventas de 2.000 lineas", banco::medir_ms([&] {
        guardar_relacion_ventas(lineas, kDia, QStringLiteral("0001"), QStringLiteral("Relación Ventas"));
    }));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int documentos = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 500;
    InterfazBanco interfaz;
    instalar_interfaz(&interfaz);
    fijar_reloj(QDateTime(kDia, QTime(10, 0)));
    QTemporaryDir dir;
    {
        Conexion& c = conexion();
        c.abrir_sqlite(dir.filePath(QStringLiteral("fiscal.db")), true);
        medir(c, "sqlite", documentos, dir.filePath(QStringLiteral("spool-sqlite")));
        c.cerrar();
    }
    banco::en_base_mariadb(conexion(), QStringLiteral("bench_fiscal_%1").arg(QCoreApplication::applicationPid()),
                           [&] { medir(conexion(), "mariadb", documentos, dir.filePath(QStringLiteral("spool-mariadb"))); });
    return 0;
}
