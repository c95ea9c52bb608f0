// Support console loads: 5,000 sales headers, then their 50,000 lines (each document's totals
// recomputed once, from its lines), then 20,000 batch client payments, each file applied in one
// transaction; at the sizes asked and at ten times fewer, each load beside the raw SQL of the rows
// it reads and writes (the rows it wrote, read back and written again in the columns it names), and
// below that the older floor, which wrote fewer columns. On SQLite each load is timed after the
// write-ahead log of the writes before it is copied into the database (on a line of its own).
//   bench_cargas_consola [headers] [lines each] [payments]   (default 5000 10 20000)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
#include "banco.h"
#include "core/archivos_texto.h"
#include "core/db/recordset.h"
#include "core/db/tabla_valores.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "integration/cargas_consola.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include <optional>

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

// The older raw floors, of fewer columns than the loads write, each undone afterwards. The headers: the clients read, the headers written
// with batched INSERTs.
double suelo_encabezados(Conexion& c, int encabezados)
{
    Transaccion t(c);
    return banco::medir_ms([&] {
        banco::leer_filas(c, QStringLiteral("SELECT tipo, codigo FROM clientes"));
        banco::Lote e(c, QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, numcontrol, fecha_emision, subtotal, tiva, total, "
                                        "fecha_vence, comentarios, direccion, tipo_doca, numeroa, fecha_iva, fecha_islr, fecha_dec_iva, "
                                        "status, num_fact, sel_precio, contado, hr, usuario) VALUES "),
                      QStringLiteral("('FV', ?, 'J', ?, ?, ?, 100, 0, 116, ?, 'migrado', 'Valencia', 'FV', ?, ?, ?, ?, 'PENDIENTE', ?, 1, 0, "
                                     "'10:00:00', 'CONTABLE')"),
                      200);
        const QDate emision(2025, 3, 10);
        for (int i = 1; i <= encabezados; ++i) {
            const QString r = rif(i % kClientes);
            e.agregar({i, r.left(7) + u'-' + r.right(1), i, emision, QDate(2025, 4, 10), i, emision, emision, emision, QString::number(i)});
        }
    });
}

// The lines: the headers and articles read, the lines written with batched INSERTs and each
// header's totals written (on MariaDB 500 headers to a statement joined to their figures).
double suelo_lineas(Conexion& c, int encabezados, int lineas)
{
    Transaccion t(c);
    return banco::medir_ms([&] {
        banco::leer_filas(c, QStringLiteral("SELECT tipo_doc, numero, porc_dcto FROM encventa WHERE tipo_doc = 'FV'"));
        banco::leer_filas(c, QStringLiteral("SELECT codigo, descripcion, tipoiva FROM articulos"));
        {
            banco::Lote r(c, QStringLiteral("INSERT INTO renventa (tipo_doc, numero, codart, desc_art, tipo_iva, cantidad, precio, porc_iva, dcto, "
                                            "fecha, cant_alm) VALUES "),
                          QStringLiteral("('FV', ?, ?, 'Artículo', 'A', ?, 10.5, 16, 0, ?, ?)"), 200);
            const QDate dia(2025, 3, 10);
            for (int i = 1; i <= encabezados; ++i)
                for (int l = 0; l < lineas; ++l)
                    r.agregar({i, QStringLiteral("ART%1").arg((i + l) % 200, 5, 10, QLatin1Char('0')), 1 + l % 3, dia, 1 + l % 3});
        }
        const QString actualizar = QStringLiteral("UPDATE encventa SET total = ?, subtotal = ?, texcenta = 0, descuento = 0, tiva = ?, piva_red = 0, "
                                                  "tiva_red = 0, biva_red = 0 WHERE tipo_doc = 'FV' AND numero = ?");
        if (c.es_sqlite()) {
            SentenciaPreparada u(c, actualizar);
            for (int i = 1; i <= encabezados; ++i)
                u.ejecutar({116.0, 100.0, 16.0, i});
            return;
        }
        for (int inicio = 1; inicio <= encabezados; inicio += 500) {
            const int fin = std::min(encabezados, inicio + 499);
            QVariantList v;
            for (int i = inicio; i <= fin; ++i)
                v << i << 116.0 << 100.0 << 16.0;
            c.ejecutar(QStringLiteral("UPDATE encventa t INNER JOIN (%1) s ON t.tipo_doc = 'FV' AND t.numero = s.n SET t.total = s.t, "
                                      "t.subtotal = s.s, t.texcenta = 0, t.descuento = 0, t.tiva = s.i, t.piva_red = 0, t.tiva_red = 0, "
                                      "t.biva_red = 0")
                           .arg(tabla_de_valores({QStringLiteral("n"), QStringLiteral("t"), QStringLiteral("s"), QStringLiteral("i")},
                                                 fin - inicio + 1)),
                       v);
        }
    });
}

// What a payments floor reads: the clients and the invoices' balances. The floor (`anterior`
// false): the invoices' debts and which of them hold collections, IGTF, municipal tax or notes
// applied to them (the load takes the debt of an invoice that holds none), every value read. The
// older floor: the totals and those rows' sums, the rows stepped through unread.
void leer_saldos(Conexion& c, bool anterior = true)
{
    if (!anterior) {
        banco::leer_filas_suelo(c, QStringLiteral("SELECT codcli, tipo, codigo FROM clientes"));
        banco::leer_filas_suelo(c, QStringLiteral("SELECT numero, total - (total_islr + total_islr2 + tiva * porc_ret_iva / 100) FROM encventa "
                                                  "WHERE tipo_doc = 'FV'"));
        banco::leer_filas_suelo(c, QStringLiteral("SELECT DISTINCT imp_nro FROM imp_mun WHERE imp_td = 'FV'"));
        banco::leer_filas_suelo(c, QStringLiteral("SELECT DISTINCT fi_nro FROM factura_igtf WHERE fi_td = 'FV'"));
        banco::leer_filas_suelo(c, QStringLiteral("SELECT DISTINCT numero FROM ren_cxc WHERE tipo_doc = 'FV'"));
        banco::leer_filas_suelo(c, QStringLiteral("SELECT DISTINCT v.numeroa FROM encventa v INNER JOIN tipo_doc t ON v.tipo_doc = t.td_tipo "
                                                  "WHERE (t.td_nc <> 0 OR t.td_nd <> 0) AND v.tipo_doca = 'FV'"));
        return;
    }
    banco::leer_filas(c, QStringLiteral("SELECT codcli, tipo, codigo FROM clientes"));
    banco::leer_filas(c, QStringLiteral("SELECT tipo_doc, numero, total FROM encventa WHERE tipo_doc = 'FV'"));
    banco::leer_filas(c, QStringLiteral("SELECT tipo_doc, numero, SUM(monto) FROM ren_cxc GROUP BY tipo_doc, numero"));
    banco::leer_filas(c, QStringLiteral("SELECT tipo_doca, numeroa, SUM(total) FROM encventa WHERE tipo_doc IN ('NC', 'ND') "
                                        "GROUP BY tipo_doca, numeroa"));
    banco::leer_filas(c, QStringLiteral("SELECT fi_td, fi_nro, SUM(fi_adic) FROM factura_igtf GROUP BY fi_td, fi_nro"));
    banco::leer_filas(c, QStringLiteral("SELECT imp_td, imp_nro, SUM(imp_base) FROM imp_mun GROUP BY imp_td, imp_nro"));
}

// The payments: the clients and the invoices' balances read (totals, what was collected, the
// notes applied to them, their IGTF and municipal tax), each movement and its line written with
// batched INSERTs.
double suelo_pagos(Conexion& c, int pagos)
{
    Transaccion t(c);
    return banco::medir_ms([&] {
        leer_saldos(c);
        const QDate dia(2025, 3, 15);
        {
            banco::Lote e(c, QStringLiteral("INSERT INTO enc_cxc (id_mov, tipo, codcli, banco, fecha, beneficiario, tipo_mov, nro_mov, status, "
                                            "banco_egr, concepto, tipo_benef, anticipo) VALUES "),
                          QStringLiteral("(?, 'J', ?, 'CAJA_PRINCIPAL', ?, 'Cliente', 'TR', '15032025', 'PENDIENTE', '', "
                                         "'ABONOS A FACTURAS ANTERIORES', 0, 0)"),
                          200);
            for (int i = 0; i < pagos; ++i) {
                const QString r = rif(i % kClientes);
                e.agregar({900000 + i, r.left(7) + u'-' + r.right(1), dia});
            }
        }
        banco::Lote l(c, QStringLiteral("INSERT INTO ren_cxc (id_mov, tipo_doc, numero, fecha, descripcion, monto, cc_mov) VALUES "),
                      QStringLiteral("(?, 'FV', ?, ?, 'ABONOS A FACTURAS ANTERIORES', ?, '1.1.02')"), 200);
        for (int i = 0; i < pagos; ++i)
            l.agregar({900000 + i, i + 1, dia, 10 + i % 90});
    });
}

// The rows of `tabla` as the load wrote them, read back in the columns its INSERT names
// (`columnas`), to be written again by the raw floors.
struct FilasEscritas {
    QString cabecera;  // "INSERT INTO t (a, b) VALUES "
    int columnas = 0;
    std::vector<QVariantList> filas;
};

FilasEscritas filas_escritas(Conexion& c, const char* tabla, const char* columnas, const char* orden)
{
    FilasEscritas f;
    f.columnas = int(QString::fromLatin1(columnas).count(u',')) + 1;
    f.cabecera = QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(QLatin1String(tabla), QLatin1String(columnas));
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT %1 FROM %2 ORDER BY %3").arg(QLatin1String(columnas), QLatin1String(tabla), QLatin1String(orden)));
    for (; !rs.eof(); rs.siguiente()) {
        QVariantList v;
        v.reserve(f.columnas);
        for (int i = 0; i < f.columnas; ++i)
            v << rs.campo(i);
        f.filas.push_back(std::move(v));
    }
    return f;
}

// The columns each load's INSERT names.
constexpr const char* kColumnasEncabezado =
    "tipo_doc, numero, tipo, codcli, numcontrol, fecha_emision, subtotal, total, tiva, direccion, fecha_vence, comentarios, contado, "
    "texcenta, piva, tipo_doca, numeroa, ret_iva, ret_islr, porc_ret_iva, porc_ret_islr, fecha_islr, fecha_iva, vendedor, instalador, "
    "cobrador, biva_red, piva_red, tiva_red, biva_adi, piva_adi, tiva_adi, descuento, nro_fact_z, nro_maquina, inicial, ret_islr2, "
    "fecha_islr2, porc_ret_islr2, nro_comp_islr, nro_comp_iva, nro_comp_islr2, porc_dcto, total_islr, total_islr2, medico, tipo_pac, "
    "cod_pac, nro_orden, almacen, sel_precio, condicion, vigencia, entrega, dirigido, dolar, status, num_fact, ret_stndo, tipo_ctto, "
    "nro_ctto, fecha_dec_iva, fecha_aprobado, td_pre, nro_pre, hr, usuario";
constexpr const char* kColumnasRenglon =
    "codart, desc_art, tipo_iva, cantidad, precio, porc_iva, id_cod_alm, id_ubicacion, id_cc, dcto, nota, cod_uni, cod_aux, nro_lote, "
    "fecha_vcto, alerta, cod_pre, cant_pre, requisicion, id_comi, comision, descontar, dolar_ref, tipo_doc, numero, fecha, cant_alm";
constexpr const char* kColumnasMovimiento =
    "id_mov, banco, fecha, tipo_mov, nro_mov, banco_mov, banco_egr, concepto, beneficiario, tipo_benef, codprov, id_trabajador, tipo, "
    "codcli, id_benef, status, comp_ing, observacion, usuario, hr";
constexpr const char* kColumnasLineaMovimiento = "id_mov, descripcion, monto, fecha, cc_mov, tipo_doc, numero";

// The rows written again with batched INSERTs (on SQLite within 999 values a statement, as the
// program's own writers keep them).
void escribir_filas(Conexion& c, const FilasEscritas& f)
{
    banco::Lote l(c, f.cabecera, f.columnas, c.es_sqlite() ? std::max(1, 999 / f.columnas) : 200);
    for (const QVariantList& v : f.filas)
        l.agregar(v);
}

// The raw floors of the rows the loads wrote: each load's rows read back in its columns, taken
// out (not timed), written again with batched INSERTs beside the reads the load needs, and all
// undone afterwards; the reads' values read (through leer_filas_suelo). The headers: the clients
// read.
double suelo_encabezados_escritos(Conexion& c)
{
    Transaccion t(c);
    const FilasEscritas e = filas_escritas(c, "encventa", kColumnasEncabezado, "tipo_doc, numero");
    c.ejecutar(QStringLiteral("DELETE FROM encventa"));
    return banco::medir_ms([&] {
        banco::leer_filas_suelo(c, QStringLiteral("SELECT tipo, codigo FROM clientes"));
        escribir_filas(c, e);
    });
}

// The lines: the headers read (on SQLite with the discount the totals take, which MariaDB's
// update reads itself) and the articles' codes, the lines written and each header's totals
// written (on MariaDB 500 headers to a statement joined to their figures), in one transaction
// that commits, as the load's unit of work does. The lines are taken out and the totals cleared
// first (not timed, committed), so that their update changes every header; afterwards (not
// timed) the floor's lines are deleted and the load's put back with their ids, the lines' next
// id as it was. With `confirmar` false the former floor: the same in a transaction rolled back.
double suelo_lineas_escritas(Conexion& c, bool confirmar = true)
{
    std::optional<Transaccion> deshecha;
    if (!confirmar)
        deshecha.emplace(c);
    const FilasEscritas r = filas_escritas(c, "renventa", kColumnasRenglon, "id_renglon");
    FilasEscritas guardadas;
    if (confirmar)
        guardadas = filas_escritas(c, "renventa", (QByteArrayLiteral("id_renglon, ") + kColumnasRenglon).constData(), "id_renglon");
    struct Totales {
        QVariant tipo, numero;
        QVariantList cifras;
    };
    std::vector<Totales> totales;
    {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT tipo_doc, numero, total, subtotal, texcenta, descuento, tiva, piva_red, tiva_red, biva_red "
                                   "FROM encventa ORDER BY tipo_doc, numero"));
        for (; !rs.eof(); rs.siguiente()) {
            Totales d{rs.campo(0), rs.campo(1), {}};
            for (int i = 2; i < 10; ++i)
                d.cifras << rs.campo(i);
            totales.push_back(std::move(d));
        }
    }
    const auto quitar = [&] {
        c.ejecutar(QStringLiteral("DELETE FROM renventa"));
        c.ejecutar(QStringLiteral("UPDATE encventa SET total = 0, subtotal = 0, texcenta = 0, descuento = 0, tiva = 0, piva_red = 0, "
                                  "tiva_red = 0, biva_red = 0"));
    };
    const auto escribir = [&] {
        banco::leer_filas_suelo(c, c.es_sqlite() ? QStringLiteral("SELECT numero, porc_dcto FROM encventa WHERE tipo_doc = 'FV'")
                                                 : QStringLiteral("SELECT numero FROM encventa WHERE tipo_doc = 'FV'"));
        banco::leer_filas_suelo(c, QStringLiteral("SELECT codigo FROM articulos"));
        escribir_filas(c, r);
        if (c.es_sqlite()) {
            SentenciaPreparada u(c, QStringLiteral("UPDATE encventa SET total = ?, subtotal = ?, texcenta = ?, descuento = ?, tiva = ?, "
                                                   "piva_red = ?, tiva_red = ?, biva_red = ? WHERE tipo_doc = ? AND numero = ?"));
            for (const Totales& d : totales)
                u.ejecutar(d.cifras + QVariantList{d.tipo, d.numero});
            return;
        }
        const QStringList nombres{QStringLiteral("td"), QStringLiteral("nu"), QStringLiteral("t"), QStringLiteral("s"), QStringLiteral("x"),
                                  QStringLiteral("d"), QStringLiteral("i"), QStringLiteral("pr"), QStringLiteral("ir"), QStringLiteral("br")};
        for (size_t inicio = 0; inicio < totales.size(); inicio += 500) {
            const size_t fin = std::min(totales.size(), inicio + 500);
            QVariantList v;
            for (size_t i = inicio; i < fin; ++i)
                v << totales[i].tipo << totales[i].numero << totales[i].cifras;
            c.ejecutar(QStringLiteral("UPDATE encventa t INNER JOIN (%1) s ON t.tipo_doc = s.td AND t.numero = s.nu SET t.total = s.t, "
                                      "t.subtotal = s.s, t.texcenta = s.x, t.descuento = s.d, t.tiva = s.i, t.piva_red = s.pr, "
                                      "t.tiva_red = s.ir, t.biva_red = s.br")
                           .arg(tabla_de_valores(nombres, qsizetype(fin - inicio))),
                       v);
        }
    };
    if (!confirmar) {
        quitar();
        return banco::medir_ms(escribir);
    }
    return banco::sin_gastar_ids(c, "renventa", [&] {
        {
            Transaccion t(c);
            quitar();
            t.confirmar();
        }
        const double ms = banco::medir_transaccion_ms(c, escribir);
        Transaccion t(c);
        c.ejecutar(QStringLiteral("DELETE FROM renventa"));
        escribir_filas(c, guardadas);
        t.confirmar();
        return ms;
    });
}

// The payments: the clients and the invoices' balances read, each movement and its line written.
double suelo_pagos_escritos(Conexion& c)
{
    Transaccion t(c);
    const FilasEscritas e = filas_escritas(c, "enc_cxc", kColumnasMovimiento, "id_mov");
    const FilasEscritas l = filas_escritas(c, "ren_cxc", kColumnasLineaMovimiento, "id_registro");
    c.ejecutar(QStringLiteral("DELETE FROM ren_cxc"));
    c.ejecutar(QStringLiteral("DELETE FROM enc_cxc"));
    return banco::medir_ms([&] {
        leer_saldos(c, false);
        escribir_filas(c, e);
        escribir_filas(c, l);
    });
}

// MORVEL_BENCH_HUELLAS=1: an md5 of every row the loads wrote (the time of day they were written
// left out), to compare two builds' results.
void imprimir_huellas(const char* nombre, Conexion& c)
{
    if (qEnvironmentVariableIsEmpty("MORVEL_BENCH_HUELLAS"))
        return;
    for (const char* sql : {"SELECT * FROM encventa ORDER BY tipo_doc, numero", "SELECT * FROM renventa ORDER BY id_renglon",
                            "SELECT * FROM enc_cxc ORDER BY id_mov", "SELECT * FROM ren_cxc ORDER BY id_mov",
                            "SELECT * FROM articulos ORDER BY codigo", "SELECT * FROM tipo_doc ORDER BY td_tipo",
                            "SELECT * FROM tipo_doc_nro ORDER BY td_nro"}) {
        QCryptographicHash h(QCryptographicHash::Md5);
        Recordset rs;
        rs.abrir(c, QString::fromLatin1(sql));
        int filas = 0;
        for (; !rs.eof(); rs.siguiente(), ++filas)
            for (int i = 0; i < rs.cantidad_campos(); ++i)
                if (rs.nombre_campo(i).toLower() != QLatin1String("hr"))
                    h.addData((rs.campo(i).isNull() ? QStringLiteral("<nulo>") : rs.campo(i).toString()).toUtf8() + '\x1f');
        std::printf("%-8s %-60s %6d %s\n", nombre, sql, filas, h.result().toHex().constData());
    }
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

    // each load's floor of the rows it wrote, the same with its reads' rows stepped through
    // unread, and below them the older floor of fewer columns
    const auto suelos = [&](const std::function<double()>& escritas, double antes) {
        banco::imprimir_suelo(nombre, escritas());
        banco::imprimir_suelo_sin_valores(nombre, escritas);
        banco::imprimir(nombre, "  SQL simple, columnas del suelo anterior", antes);
    };
    // On SQLite the write-ahead log the writes before a load filled (the company's creation, the
    // load before and the floors) is copied into the database before the load, on a line of its
    // own: the load's commit would otherwise pay that copy, which belongs to those writes.
    const auto vaciar = [&] {
        if (c.es_sqlite())
            banco::imprimir(nombre, "copia del registro de las escrituras previas", banco::medir_ms([&] { banco::vaciar_registro(c); }));
    };
    ResultadoCarga r;
    double antes = suelo_encabezados(c, encabezados);
    vaciar();
    banco::imprimir(nombre, qPrintable(QStringLiteral("enc_venta: %1 encabezados").arg(encabezados)),
                    banco::medir_ms([&] { r = cargar_archivo_consola(CargaConsola::EncVenta, archivo_enc, false, false); }));
    suelos([&] { return suelo_encabezados_escritos(c); }, antes);
    informar(nombre, r);
    banco::refrescar_estadisticas(c, {"encventa", "clientes"});
    antes = suelo_lineas(c, encabezados, lineas);
    vaciar();
    banco::imprimir(nombre, qPrintable(QStringLiteral("ren_venta: %1 renglones con sus totales").arg(ren.size())),
                    banco::medir_ms([&] { r = cargar_archivo_consola(CargaConsola::RenVenta, archivo_ren, false, false); }));
    suelos([&] { return suelo_lineas_escritas(c); }, antes);
    banco::imprimir(nombre, "    (suelo anterior: la transacción deshecha)", suelo_lineas_escritas(c, false));
    informar(nombre, r);
    antes = suelo_pagos(c, pagos);
    vaciar();
    banco::imprimir(nombre, qPrintable(QStringLiteral("Pagos en Lotes: %1 pagos").arg(pagos)),
                    banco::medir_ms([&] { r = cargar_archivo_consola(CargaConsola::PagosLotes, archivo_pag, false, false); }));
    suelos([&] { return suelo_pagos_escritos(c); }, antes);
    informar(nombre, r);
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT COUNT(*) AS n, SUM(total) AS t FROM encventa"));
    std::printf("%-8s %d documentos, total %.2f\n", nombre, rs.entero(QStringLiteral("n")), rs.doble(QStringLiteral("t")));
    rs.cerrar();
    imprimir_huellas(nombre, c);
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
    // at ten times fewer headers and payments first, so a cost that grows faster than the work shows
    for (const int parte : {10, 1})
        banco::en_cada_base(conexion(), QStringLiteral("cargas_consola"), [&](const char* nombre) {
            medir(nombre, std::max(1, encabezados / parte), lineas, std::max(1, pagos / parte));
        });
    return 0;
}
