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
#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <filesystem>

#ifdef Q_OS_UNIX
#include <dirent.h>
#endif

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
    Respuesta pregunta_sencilla(const QString& titulo, const QString& texto) override { return pregunta(titulo, texto, false, false); }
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
    c.ejecutar(QStringLiteral("INSERT INTO iva (tipoiva, fechad, valor) VALUES ('A', '2020-01-01', 16), ('B', '2020-01-01', 8)"));
    c.ejecutar(QStringLiteral("INSERT INTO cierre_adm (ca_fecha, ca_activo, ca_contable) VALUES (?, -1, -1)"), {kDia});
    t.confirmar();
}

// Every column a registered sales header and line hold, as the sales writers store them (the
// floors write them all; the old floors wrote 25 and 10 of them).
const QString kColumnasEncabezado = QStringLiteral(
    "tipo_doc, numero, tipo, codcli, numcontrol, fecha_emision, subtotal, total, tiva, direccion, fecha_vence, comentarios, "
    "contado, texcenta, piva, tipo_doca, numeroa, ret_iva, ret_islr, porc_ret_iva, porc_ret_islr, fecha_islr, fecha_iva, "
    "vendedor, instalador, cobrador, biva_red, piva_red, tiva_red, biva_adi, piva_adi, tiva_adi, descuento, nro_fact_z, "
    "nro_maquina, inicial, ret_islr2, fecha_islr2, porc_ret_islr2, nro_comp_islr, nro_comp_iva, nro_comp_islr2, porc_dcto, "
    "total_islr, total_islr2, medico, tipo_pac, cod_pac, nro_orden, almacen, sel_precio, condicion, vigencia, entrega, "
    "dirigido, dolar, status, num_fact, ret_stndo, tipo_ctto, nro_ctto, fecha_dec_iva, fecha_aprobado, td_pre, nro_pre, hr, "
    "usuario");
const QString kColumnasRenglon = QStringLiteral(
    "codart, desc_art, tipo_iva, cantidad, precio, porc_iva, id_cod_alm, id_ubicacion, id_cc, dcto, nota, cod_uni, cod_aux, "
    "nro_lote, fecha_vcto, alerta, cod_pre, cant_pre, requisicion, id_comi, comision, descontar, dolar_ref, tipo_doc, numero, "
    "fecha, cant_alm");
// A header's row: `tipo` its type, `cifras` subtotal, total, tiva, `texcenta`, `estado` and
// `dirigido`; number, control number, date, due date, applied number, three dates, Z number,
// printed number and the ISLR 2 date bound.
QString fila_encabezado(const char* tipo, const char* cifras, const char* texcenta, const char* estado, const char* dirigido) {
    return QStringLiteral("('%1', ?, 'J', '1', ?, ?, %2, 'Av. Bolívar 1', ?, '', -1, %3, 16, '%1', ?, 0, 0, 0, 0, ?, ?, NULL, NULL, "
                          "NULL, 0, 0, 0, 0, 0, 0, 0, ?, '', 0, 0, ?, 0, NULL, NULL, NULL, 0, 0, 0, NULL, NULL, NULL, '', NULL, 1, "
                          "'', '', '', '%4', 0, '%5', ?, 0, '', '', ?, NULL, NULL, NULL, '10:00:00', 'CONTABLE')")
        .arg(QLatin1String(tipo), QLatin1String(cifras), QLatin1String(texcenta), QLatin1String(dirigido), QLatin1String(estado));
}
// A line's row: `tipo` its document type, `iva` letter, `precio` and `porc`; the number and date bound.
QString fila_renglon(const char* tipo, const char* iva, const char* precio, const char* porc) {
    return QStringLiteral("('A1', 'Artículo', '%2', 1, %3, %4, NULL, NULL, NULL, 0, '', NULL, NULL, NULL, NULL, 0, NULL, 0, '', 0, "
                          "0, 0, 0, '%1', ?, ?, 1)")
        .arg(QLatin1String(tipo), QLatin1String(iva), QLatin1String(precio), QLatin1String(porc));
}

// The time of a floor's writes of documents of type `tipo` issued on the day, in one transaction
// that commits as the program's unit of work does, their rows deleted afterwards (untimed; on
// SQLite the lines' sequence put back, on MariaDB the ids left spent as a rolled-back insert
// leaves them).
double medir_confirmado(Conexion& c, const QString& tipo, const std::function<void()>& escribir) {
    // SQLite's sequence of the lines as it was, with no row of its own when there was none
    QVariant secuencia;
    if (c.es_sqlite()) {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = 'renventa'"));
        if (!rs.eof()) secuencia = rs.campo(0);
    }
    const double ms = banco::medir_transaccion_ms(c, escribir);
    Transaccion t(c);
    c.ejecutar(QStringLiteral("DELETE FROM renventa WHERE tipo_doc = ? AND fecha >= ? AND fecha < ?"), {tipo, kDia, kDia.addDays(1)});
    c.ejecutar(QStringLiteral("DELETE FROM encventa WHERE tipo_doc = ? AND fecha_emision >= ? AND fecha_emision < ?"),
               {tipo, kDia, kDia.addDays(1)});
    if (c.es_sqlite())
        c.ejecutar(secuencia.isNull() ? QStringLiteral("DELETE FROM sqlite_sequence WHERE name = 'renventa'")
                                      : QStringLiteral("UPDATE sqlite_sequence SET seq = ? WHERE name = 'renventa'"),
                   secuencia.isNull() ? QVariantList{} : QVariantList{secuencia});
    t.confirmar();
    return ms;
}

// The raw floor of a day summary of `numeros` machine numbers: the day's documents of the series
// deleted and the new headers and their two lines each written with batched INSERTs, in one
// transaction that commits as the program's unit of work does, its rows deleted afterwards
// (untimed; on SQLite the lines' sequence put back, on MariaDB the ids left spent as a
// rolled-back insert leaves them). Without `completo`, the 25 header and 10 line columns of the old floor;
// without `confirmar`, rolled back untimed (the floor before, which paid no commit).
double suelo_resumen(Conexion& c, int numeros, bool completo = true, bool confirmar = true) {
    const banco::LectorSuelo leer{c, completo};
    const auto escribir = [&] {
        leer(QStringLiteral("SELECT direccion FROM clientes WHERE tipo = 'J' AND codigo = '1'"));
        c.ejecutar(QStringLiteral("DELETE FROM renventa WHERE tipo_doc = 'ND' AND numero IN (SELECT numero FROM encventa e WHERE "
                                  "e.tipo_doc = 'ND' AND e.fecha_emision >= ? AND e.fecha_emision < ?)"),
                   {kDia, kDia.addDays(1)});
        c.ejecutar(QStringLiteral("DELETE FROM encventa WHERE tipo_doc = 'ND' AND fecha_emision >= ? AND fecha_emision < ?"),
                   {kDia, kDia.addDays(1)});
        if (completo) {
            {
                banco::Lote e(c, QStringLiteral("INSERT INTO encventa (") + kColumnasEncabezado + QStringLiteral(") VALUES "),
                              fila_encabezado("ND", "100, 117, 16", "1", "PENDIENTE", ""), 100);
                for (int n = 1; n <= numeros; ++n)
                    e.agregar({n, n, kDia, kDia, n, kDia, kDia, QStringLiteral("0001"), kDia, QString::number(n), kDia});
            }
            banco::Lote a(c, QStringLiteral("INSERT INTO renventa (") + kColumnasRenglon + QStringLiteral(") VALUES "),
                          fila_renglon("ND", "A", "100", "16"), 200);
            banco::Lote x(c, QStringLiteral("INSERT INTO renventa (") + kColumnasRenglon + QStringLiteral(") VALUES "),
                          fila_renglon("ND", "E", "1", "0"), 200);
            for (int n = 1; n <= numeros; ++n) {
                a.agregar({n, kDia});
                x.agregar({n, kDia});
            }
            return;
        }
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
    };
    return confirmar ? medir_confirmado(c, QStringLiteral("ND"), escribir) : banco::medir_transaccion_ms(c, escribir, false);
}

// The raw floor of a relation of `lineas` lines, two to a new document: the stored documents of
// the type read, the headers with their totals and the lines written with batched INSERTs, in
// one transaction that commits as the program's unit of work does, undone afterwards (untimed).
// Without `completo`, the 24 header and 10 line columns of the old floor; without `confirmar`,
// rolled back untimed (the floor before, which paid no commit).
double suelo_relacion(Conexion& c, int lineas, bool completo = true, bool confirmar = true) {
    const banco::LectorSuelo leer{c, completo};
    const auto escribir = [&] {
        leer(QStringLiteral("SELECT numero FROM encventa WHERE tipo_doc = 'NC'"));
        if (completo) {
            {
                banco::Lote e(c, QStringLiteral("INSERT INTO encventa (") + kColumnasEncabezado + QStringLiteral(") VALUES "),
                              fila_encabezado("NC", "20, 23.2, 3.2", "0", "CANCELADO", "0001"), 100);
                for (int n = 1; n <= (lineas + 1) / 2; ++n)
                    e.agregar({n, n, kDia, kDia.addDays(1), n, kDia, kDia, QString(), kDia, QString::number(n), kDia});
            }
            banco::Lote l(c, QStringLiteral("INSERT INTO renventa (") + kColumnasRenglon + QStringLiteral(") VALUES "),
                          fila_renglon("NC", "A", "10", "16"), 200);
            for (int i = 0; i < lineas; ++i)
                l.agregar({1 + i / 2, kDia});
            return;
        }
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
    };
    return confirmar ? medir_confirmado(c, QStringLiteral("NC"), escribir) : banco::medir_transaccion_ms(c, escribir, false);
}

// The documents sent through the exchange: five lines of an invoice each; with
// MORVEL_BENCH_VARIADAS every seventh a credit note returning the invoice before it, and global
// and line discounts, negative and fractional prices and quantities, exempt and reduced lines,
// and a long name and address with characters the cleaning replaces.
// (credit notes numbered apart from the relation's)
bool es_nota_intercambio(int n) { return !qEnvironmentVariableIsEmpty("MORVEL_BENCH_VARIADAS") && n % 7 == 0; }
int numero_intercambio(int n) { return es_nota_intercambio(n) ? 100000 + n : n; }
void escribir_documentos_intercambio(Conexion& c, int documentos) {
    const bool variadas = !qEnvironmentVariableIsEmpty("MORVEL_BENCH_VARIADAS");
    Transaccion t(c);
    if (variadas)
        c.ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, razonsocial, direccion) VALUES ('V', '2', ?, ?)"),
                   {QStringLiteral("Compañía de Servicios Integrales del Occidente (Maracaibo) S.A. — Sucursal Nº 2"),
                    QStringLiteral("Calle 72 con Av. 3E, Edificio \"Las Tres Marías\", Piso 2, Oficina 2-B, Maracaibo 4001")});
    for (int n = 1; n <= documentos; ++n) {
        const bool nota = es_nota_intercambio(n);
        const QString tipo = nota ? QStringLiteral("NC") : QStringLiteral("FV");
        const QDate dia = kDia.addDays(-3);
        const bool otro = variadas && n % 3 == 0;
        c.ejecutar(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, fecha_emision, fecha_vence, status, tipo_doca, numeroa, "
                                  "contado, inicial, total, porc_dcto, nro_fact_z, nro_maquina, hora) VALUES (?, ?, ?, ?, ?, ?, 'PENDIENTE', ?, ?, -1, 0, 116, ?, ?, ?, ?)"),
                   {tipo, numero_intercambio(n), otro ? QStringLiteral("V") : QStringLiteral("J"), otro ? QStringLiteral("2") : QStringLiteral("1"), dia, dia,
                    nota ? QStringLiteral("FV") : tipo, nota ? n - 1 : n, variadas && n % 5 == 0 ? 12.5 : 0.0,
                    nota ? QStringLiteral("00000042") : QStringLiteral(""), nota ? QStringLiteral("ZPV0000001") : QStringLiteral(""),
                    nota ? QStringLiteral("10:00") : QStringLiteral("")});
        for (int l = 0; l < 5; ++l) {
            const int k = n * 5 + l;
            const char* const iva[] = {"A", "E", "B", "A", "C"};
            const double porc[] = {16, 0, 8, 7, 9};
            c.ejecutar(QStringLiteral("INSERT INTO renventa (tipo_doc, numero, codart, desc_art, tipo_iva, cantidad, precio, porc_iva, dcto) "
                                      "VALUES (?, ?, 'A1', ?, ?, ?, ?, ?, ?)"),
                       {tipo, numero_intercambio(n), variadas && l == 2 ? QStringLiteral("Tubo ½\" (PVC) Nº 3 — 100% nuevo, garantía") : QStringLiteral("Artículo"),
                        QLatin1String(variadas ? iva[k % 5] : "A"), variadas && k % 4 == 1 ? 0.333 : 2.0,
                        variadas && k % 6 == 5 ? -3.35 : variadas && k % 6 == 2 ? 0.05 : 10.0, variadas ? porc[k % 5] : 16.0,
                        variadas && k % 8 == 6 ? 2.5 : 0.0});
        }
    }
    t.confirmar();
}

// The raw floor of the exchange of `documentos` documents, one at a time as they are printed:
// the header with its client, the lines in order and the payments read as bare SELECTs, a
// command file of the same size written and read back (the spool side), a reply of 122
// characters written and read, and the header's fiscal data updated outside a transaction, as
// the exchange does. The files go to a folder of their own, which keeps them as the fiscal one
// does; with `listar` its names are read once a document after the command is written, as
// whoever watches the folder must to find it (the old floor did not); with `publicar` each file
// is written under another name and then given its own, so that whoever reads the folder finds
// the whole file or none, as both sides of the exchange write them (the floors before did not),
// and read back under the name it was given; without `releer` a published file is read back
// under the name it was written with, which no longer exists (the floor before read nothing back).
double suelo_intercambio(Conexion& c, int documentos, const QString& carpeta, bool listar = true, bool publicar = true,
                         bool releer = true) {
    QDir(carpeta).removeRecursively();
    QDir().mkpath(carpeta);
    const QByteArray comando = QByteArray("iS*Cliente Uno C.A.\r\niR*J1\r\ni01Direccion:\r\ni02Av. Bolivar 1\r\n") +
                               QByteArray("!000000000000100000000000000002000|A1|Articulo\r\n").repeated(5) + "3\r\n101\r\n";
    const QByteArray respuesta = QByteArray(122, ' ') + "\r\n";
    // the older floors step through the rows they read
    const banco::LectorSuelo leer{c, listar && publicar && releer};
    return banco::medir_ms([&] {
        for (int n = 1; n <= documentos; ++n) {
            leer(QStringLiteral("SELECT c.tipo, c.codigo, c.razonsocial, c.direccion, e.tipo_doca, e.numeroa, e.porc_dcto "
                                "FROM clientes c INNER JOIN encventa e ON c.tipo = e.tipo AND c.codigo = e.codcli "
                                "WHERE e.tipo_doc = 'FV' AND e.numero = ?"),
                 {n});
            leer(QStringLiteral("SELECT tipo_iva, porc_iva, precio, cantidad, codart, desc_art, dcto FROM renventa "
                                "WHERE tipo_doc = 'FV' AND numero = ? ORDER BY id_renglon"),
                 {n});
            leer(QStringLiteral("SELECT f.fi_monto, f.fi_adic, i.codfiscal FROM factura_igtf f INNER JOIN igtf i "
                                "ON i.id = f.fi_igtf WHERE f.fi_td = 'FV' AND f.fi_nro = ? ORDER BY f.fi_id"),
                 {n});
            const QString ruta = carpeta + QStringLiteral("/FV_%1.txt").arg(n);
            for (const auto& [archivo, bytes] : {std::pair{ruta, comando}, std::pair{ruta + QStringLiteral(".dat"), respuesta}}) {
                const QString escrito = publicar ? archivo + QStringLiteral(".parcial") : archivo;
                QFile f(escrito);
                f.open(QIODevice::WriteOnly);
                f.write(bytes);
                f.close();
                if (publicar) std::filesystem::rename(std::filesystem::path(escrito.toStdU16String()), std::filesystem::path(archivo.toStdU16String()));
                if (listar && archivo == ruta) {
                    std::size_t nombres = 0;
#ifdef Q_OS_UNIX
                    if (DIR* d = ::opendir(QFile::encodeName(carpeta).constData())) {
                        while (const dirent* e = ::readdir(d)) nombres += e->d_name[0] != '.';
                        ::closedir(d);
                    }
#else
                    nombres = std::size_t(QDir(carpeta).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Unsorted).size());
#endif
                    if (nombres == 0) std::fprintf(stderr, "carpeta vacia\n");
                }
                if (releer) f.setFileName(archivo);
                if (f.open(QIODevice::ReadOnly)) f.readAll();
            }
            c.ejecutar(QStringLiteral("UPDATE encventa SET nro_fact_z = ?, nro_maquina = ?, dirigido = ?, impreso = ?, hora = ? "
                                      "WHERE tipo_doc = 'FV' AND numero = ?"),
                       {QStringLiteral("00000001"), QStringLiteral("ZPV0000001"), QString::fromLatin1(respuesta.left(122)), -1,
                        QStringLiteral("10:00"), n});
        }
    });
}

// MORVEL_BENCH_HUELLA=1: the md5 of every file of the fiscal folder, in name order.
void imprimir_huella_archivos(const char* nombre, const QString& carpeta) {
    if (qEnvironmentVariableIsEmpty("MORVEL_BENCH_HUELLA")) return;
    QCryptographicHash h(QCryptographicHash::Md5);
    const QDir dir(carpeta);
    const QStringList archivos = dir.entryList(QDir::Files, QDir::Name);
    for (const QString& a : archivos) {
        QFile f(dir.filePath(a));
        f.open(QIODevice::ReadOnly);
        h.addData(a.toUtf8() + '|' + f.readAll() + '\n');
    }
    std::printf("%-8s huella %s  %lld archivos de %s\n", nombre, h.result().toHex().constData(), qlonglong(archivos.size()),
                qPrintable(QDir(carpeta).dirName()));
}

void medir(Conexion& c, const char* nombre, int documentos, int filas, const QString& carpeta) {
    preparar(c, carpeta);
    if (documentos > 0) {
    ImpresoraVirtual& imp = impresora_virtual();
    imp = ImpresoraVirtual();
    fijar_atencion_espera_fiscal([&imp] { imp.atender_carpeta(carpeta_fiscal()); });
    escribir_documentos_intercambio(c, documentos);
    const double suelo = suelo_intercambio(c, documentos, carpeta + QStringLiteral("-suelo")),
                 suelo_directo = suelo_intercambio(c, documentos, carpeta + QStringLiteral("-suelo"), true, false),
                 suelo_viejo = suelo_intercambio(c, documentos, carpeta + QStringLiteral("-suelo"), false, false),
                 suelo_sin_releer = suelo_intercambio(c, documentos, carpeta + QStringLiteral("-suelo"), true, true, false),
                 suelo_sin_valores = banco::suelo_sin_valores_ms([&] { return suelo_intercambio(c, documentos, carpeta + QStringLiteral("-suelo")); });
    int impresos = 0;
    banco::imprimir(nombre, qPrintable(QStringLiteral("%1 documentos por el intercambio fiscal").arg(documentos)), banco::medir_ms([&] {
        for (int n = 1; n <= documentos; ++n) {
            const QString tipo = es_nota_intercambio(n) ? QStringLiteral("NC") : QStringLiteral("FV");
            armar_encabezado_fiscal(tipo, numero_intercambio(n));
            armar_renglones_fiscales(tipo, numero_intercambio(n));
            enviar_documento_fiscal(tipo, numero_intercambio(n));
            if (traspaso().fiscal_estado == 1) ++impresos;
        }
    }));
    banco::imprimir_suelo(nombre, suelo);
    banco::imprimir_suelo_sin_valores(nombre, [&] { return suelo_sin_valores; });
    banco::imprimir(nombre, "  published files not read back (previous floor, not the floor)", suelo_sin_releer);
    banco::imprimir(nombre, "  files written under their own names (older floor, not the floor)", suelo_directo);
    banco::imprimir(nombre, "  no listing of the folder either (old floor, not the floor)", suelo_viejo);
    if (impresos != documentos) std::fprintf(stderr, "impresos %d de %d\n", impresos, documentos);
    fijar_atencion_espera_fiscal({});
    banco::imprimir_huellas(c, nombre, {"SELECT * FROM encventa WHERE tipo_doc IN ('FV', 'NC') ORDER BY tipo_doc, numero"});
    imprimir_huella_archivos(nombre, carpeta_fiscal());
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
    const double suelo_r = suelo_resumen(c, filas), suelo_r_viejo = suelo_resumen(c, filas, false),
                 suelo_r_sin_valores = banco::suelo_sin_valores_ms([&] {
                     return banco::sin_gastar_ids(c, "renventa", [&] { return suelo_resumen(c, filas); });
                 }),
                 suelo_r_sin_confirmar =
                     banco::sin_gastar_ids(c, "renventa", [&] { return suelo_resumen(c, filas, true, false); });
    // the log the floors' writes left is not the program's to copy
    banco::vaciar_registro(c);
    banco::imprimir(nombre, qPrintable(QStringLiteral("resumen de maquina fiscal de %1 numeros").arg(filas)),
                    banco::medir_ms([&] { generar_documentos_resumen(r); }));
    banco::imprimir_suelo(nombre, suelo_r);
    banco::imprimir_suelo_sin_valores(nombre, [&] { return suelo_r_sin_valores; });
    banco::imprimir(nombre, "    (suelo anterior: la transaccion deshecha, sin confirmar)", suelo_r_sin_confirmar);
    banco::imprimir(nombre, "  25 header and 10 line columns (old floor, not the floor)", suelo_r_viejo);

    std::vector<LineaRelacion> lineas;
    for (int i = 0; i < filas; ++i) {
        LineaRelacion l;
        l.tipo_doc = QStringLiteral("NC");
        l.numero = l.numcontrol = QString::number(1 + i / 2);
        l.codcli = QStringLiteral("1");
        l.tipo = QStringLiteral("J");
        l.codart = QStringLiteral("A1");
        l.desc_art = QStringLiteral("Artículo");
        // with MORVEL_BENCH_VARIADAS fractional and negative quantities and prices, a reduced and an
        // exempt rate, inexact amounts
        const bool variadas = !qEnvironmentVariableIsEmpty("MORVEL_BENCH_VARIADAS");
        l.cantidad = !variadas ? QStringLiteral("1") : i % 7 == 3 ? QStringLiteral("0,333") : i % 11 == 5 ? QStringLiteral("-2") : QStringLiteral("1");
        const char* const precios[] = {"10,00", "0,10", "-3,35", "12,345", "0,00"};
        l.precio = QLatin1String(variadas ? precios[i % 5] : "10,00");
        const int tasa = variadas ? i % 4 : 2;
        l.tipo_iva = tasa == 0 ? QStringLiteral("B") : tasa == 1 ? QStringLiteral("E") : QStringLiteral("A");
        l.porc_iva = tasa == 0 ? QStringLiteral("8") : tasa == 1 ? QStringLiteral("0") : QStringLiteral("16");
        l.piva = QStringLiteral("16");
        l.direccion = QStringLiteral("Av. Bolívar 1");
        lineas.push_back(l);
    }
    const double suelo_v = suelo_relacion(c, filas), suelo_v_viejo = suelo_relacion(c, filas, false),
                 suelo_v_sin_valores = banco::suelo_sin_valores_ms([&] {
                     return banco::sin_gastar_ids(c, "renventa", [&] { return suelo_relacion(c, filas); });
                 }),
                 suelo_v_sin_confirmar =
                     banco::sin_gastar_ids(c, "renventa", [&] { return suelo_relacion(c, filas, true, false); });
    // the log the floors' writes left is not the program's to copy
    banco::vaciar_registro(c);
    banco::imprimir(nombre, qPrintable(QStringLiteral("relacion de ventas de %1 lineas").arg(filas)), banco::medir_ms([&] {
        guardar_relacion_ventas(lineas, kDia, QStringLiteral("0001"), QStringLiteral("Relación Ventas"));
    }));
    banco::imprimir_suelo(nombre, suelo_v);
    banco::imprimir_suelo_sin_valores(nombre, [&] { return suelo_v_sin_valores; });
    banco::imprimir(nombre, "    (suelo anterior: la transaccion deshecha, sin confirmar)", suelo_v_sin_confirmar);
    banco::imprimir(nombre, "  24 header and 10 line columns (old floor, not the floor)", suelo_v_viejo);
    if (!qEnvironmentVariableIsEmpty("MORVEL_BENCH_VARIADAS")) {
        // saved again as the window reloads and edits it: a price changed, a line moved to another
        // document, stored documents rewritten, two lines of a new document
        std::vector<LineaRelacion> otra = cargar_relacion_ventas(QStringLiteral("NC"), kDia);
        for (std::size_t i = 0; i < otra.size(); i += 9) otra[i].precio = QStringLiteral("7,77");
        if (otra.size() > 4) otra[3].numero = otra[3].numcontrol = otra[0].numero;
        for (int k = 0; k < 2 && !otra.empty(); ++k) {
            LineaRelacion n = otra.back();
            n.id_renglon = 0;
            n.numero = n.numcontrol = QString::number(filas + 5);
            n.precio = k ? QStringLiteral("0,07") : QStringLiteral("-1,1");
            otra.push_back(n);
        }
        banco::imprimir(nombre, "  the same relation saved again, edited", banco::medir_ms([&] {
            guardar_relacion_ventas(otra, kDia, QString(), QStringLiteral("Relación Ventas"));
        }));
    }
    banco::imprimir_huellas(c, nombre, {"SELECT * FROM encventa WHERE tipo_doc IN ('ND', 'NC') ORDER BY tipo_doc, numero",
                                        "SELECT * FROM renventa WHERE tipo_doc IN ('ND', 'NC') ORDER BY id_renglon"});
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
