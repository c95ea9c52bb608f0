// Sales documents: saving new invoices of 10 and 200 lines (one transaction each, numbers taken
// inside it), reloading them, saving them again, and entering one more line in a loaded
// document (one line recomputed, the totals from the lines in memory).
//   bench_ventas [invoices per size] [history lines]   (default 20 0; also measured at ten times
//   fewer; with history lines H, at the size asked, a hundred invoices of 10 lines are saved and
//   posted in stock one by one, as the form does after a save, over a history of H/100 lines and
//   then of H, side by side)
//   MORVEL_BENCH_REPETIR=N: over each history the medians of N turns of the program and its floor.
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
#include "banco.h"
#include "historia_ventas.h"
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
#include "sales/inventario_venta.h"
#include "sales/modelo_renglones_venta.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>

using namespace morvel;

namespace {

class InterfazBanco : public InterfazQt {
public:
    void mensaje(TipoMensaje, const QString&, const QString& texto) override { std::fprintf(stderr, "%s\n", qPrintable(texto)); }
    Respuesta pregunta(const QString&, const QString&, bool, bool) override { return Respuesta::Si; }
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

std::vector<banco::RenglonSuelo> renglones_suelo(int lineas)
{
    std::vector<banco::RenglonSuelo> renglones;
    for (int l = 0; l < lineas; ++l)
        renglones.push_back({codigo(l % 400), QStringLiteral("Artículo %1").arg(l), l % 3 ? QStringLiteral("A") : QStringLiteral("B"),
                             double(1 + l % 5), double(10 + l), l % 3 ? 16.0 : 8.0});
    return renglones;
}

// The raw floor of saving `cantidad` invoices of `lineas` lines: what a registration reads and
// writes (bench/suelo_registro_ventas.h), with the header's figures the form's save writes besides
// (`complemento`), each invoice in one transaction that commits, as the program's save does. Its
// documents, audit rows and counter are taken away afterwards (untimed) and the tables' key
// sequences put back, so the program's rows and ids stay its own.
QVariant valor(Conexion& c, const QString& sql)
{
    Recordset rs;
    rs.abrir(c, sql);
    return rs.eof() ? QVariant() : rs.campo(0);
}

double suelo_guardar(Conexion& c, int cantidad, int lineas, bool complemento = true, double* primera = nullptr)
{
    const std::vector<banco::RenglonSuelo> renglones = renglones_suelo(lineas);
    const auto entero = [&](const QString& sql) { return valor(c, sql); };
    const QVariant control = entero(QStringLiteral("SELECT td_nro_control FROM tipo_doc WHERE td_tipo = 'FV'"));
    const QVariant auditoria = entero(QStringLiteral("SELECT COALESCE(MAX(ta_id), 0) FROM trab_auditoria"));
    const QVariant secuencia_renglones =
        c.es_sqlite() ? entero(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = 'renventa'")) : QVariant();
    const QVariant secuencia_auditoria =
        c.es_sqlite() ? entero(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = 'trab_auditoria'")) : QVariant();
    double ms = 0;
    for (int i = 0; i < cantidad; ++i) {
        const double una = banco::medir_ms([&] {
            Transaccion t(c);
            banco::escribir_venta_suelo(c, QStringLiteral("FV"), 900000 + i, QDate(2025, 3, 10), QStringLiteral("FV"), 900000 + i, renglones,
                                        complemento);
            t.confirmar();
        });
        if (i == 0 && primera)
            *primera = una;
        ms += una;
    }
    Transaccion t(c);
    c.ejecutar(QStringLiteral("DELETE FROM renventa WHERE tipo_doc = 'FV' AND numero >= 900000"));
    c.ejecutar(QStringLiteral("DELETE FROM encventa WHERE tipo_doc = 'FV' AND numero >= 900000"));
    c.ejecutar(QStringLiteral("DELETE FROM trab_auditoria WHERE ta_id > ?"), {auditoria});
    c.ejecutar(QStringLiteral("UPDATE tipo_doc SET td_nro_control = ? WHERE td_tipo = 'FV'"), {control});
    if (c.es_sqlite()) {
        c.ejecutar(QStringLiteral("UPDATE sqlite_sequence SET seq = ? WHERE name = 'renventa'"), {secuencia_renglones});
        c.ejecutar(QStringLiteral("UPDATE sqlite_sequence SET seq = ? WHERE name = 'trab_auditoria'"), {secuencia_auditoria});
    }
    t.confirmar();
    return ms;
}

// The floor's first transaction on a company of its own, made as the program's is and written to
// for the first time: the program's first save is the first write to its company's sales tables
// (the server opens them then, SQLite starts its write-ahead log), which the floor, timed after
// it, no longer pays. Printed beside the first save.
double suelo_primera_empresa_nueva(Conexion& c, int lineas)
{
    QTemporaryDir dir;
    ParametrosMysql p;
    const QString base = QStringLiteral("bench_ventas_suelo_%1").arg(QCoreApplication::applicationPid());
    const auto servidor = [&](const QString& sql) {
        Conexion s;
        s.abrir_mysql(p);
        s.ejecutar(sql + base);
    };
    Conexion otra;
    if (c.es_sqlite()) {
        otra.abrir_sqlite(dir.filePath(QStringLiteral("suelo.db")), true);
    } else {
        banco::servidor_mariadb(p);
        servidor(QStringLiteral("DROP DATABASE IF EXISTS "));
        servidor(QStringLiteral("CREATE DATABASE "));
        p.base_datos = base;
        otra.abrir_mysql(p);
    }
    preparar(otra);
    banco::vaciar_registro(otra);
    double primera = 0;
    suelo_guardar(otra, 1, lineas, true, &primera);
    otra.cerrar();
    if (!c.es_sqlite()) {
        p.base_datos.clear();
        servidor(QStringLiteral("DROP DATABASE "));
    }
    return primera;
}

// Runs `medir` and, on MariaDB, puts the lines' auto-increment counter back as it was (untimed,
// past the connection's schema marks): a rolled-back insert still spends its values there, and
// the program's later lines keep the ids they had before the floors beside them were added.
double con_contador_repuesto(Conexion& c, const std::function<double()>& medir)
{
    const QVariant contador =
        c.es_sqlite() ? QVariant()
                      : valor(c, QStringLiteral("SELECT AUTO_INCREMENT FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE() "
                                                "AND TABLE_NAME = 'renventa'"));
    const double ms = medir();
    if (!contador.isNull()) {
        QSqlQuery q(c.db());
        q.exec(QStringLiteral("ALTER TABLE renventa AUTO_INCREMENT = %1").arg(contador.toLongLong()));
    }
    return ms;
}

// The floor this bench printed before: the same statements, each invoice's transaction rolled
// back (it left out the commit the program's save pays).
double suelo_guardar_sin_confirmar(Conexion& c, int cantidad, int lineas)
{
    const std::vector<banco::RenglonSuelo> renglones = renglones_suelo(lineas);
    return con_contador_repuesto(c, [&] {
        return banco::medir_ms([&] {
            for (int i = 0; i < cantidad; ++i) {
                Transaccion t(c);
                banco::escribir_venta_suelo(c, QStringLiteral("FV"), 900000 + i, QDate(2025, 3, 10), QStringLiteral("FV"), 900000 + i,
                                            renglones);
            }
        });
    });
}

// The raw floor of saving a loaded invoice again: per document, in one transaction that commits
// as the program's save does, the header updated with the columns a registration writes, its IGTF
// rows deleted, every line rewritten in place by its id many to a statement (INSERT ... ON
// DUPLICATE KEY UPDATE on MariaDB, ON CONFLICT DO UPDATE on SQLite) with the line writer's
// columns, and the audit row. Each row is written with the values the program's save left in it
// (read beforehand, untimed), so the committed rows stay the program's; the audit rows are taken
// away afterwards and the tables' counters put back (untimed). With `por_renglon` each line is one
// UPDATE instead (the shape of the program's re-save, printed beside the floor, not the floor).
// With `confirmar` false, the floor this bench printed before: the bench's own values, no IGTF
// delete, each document's transaction rolled back.
double suelo_guardar_de_nuevo_medido(Conexion& c, const std::vector<DocumentoVenta>& documentos, bool por_renglon, bool confirmar);

double suelo_guardar_de_nuevo(Conexion& c, const std::vector<DocumentoVenta>& documentos, bool por_renglon = false, bool confirmar = true)
{
    return con_contador_repuesto(c, [&] {
        if (!confirmar)
            return suelo_guardar_de_nuevo_medido(c, documentos, por_renglon, false);
        const int auditoria = valor(c, QStringLiteral("SELECT COALESCE(MAX(ta_id), 0) FROM trab_auditoria")).toInt();
        return banco::sin_gastar_ids(c, "renventa", [&] {
            return banco::sin_gastar_ids(c, "trab_auditoria", [&] {
                const double ms = suelo_guardar_de_nuevo_medido(c, documentos, por_renglon, true);
                c.ejecutar(QStringLiteral("DELETE FROM trab_auditoria WHERE ta_id > ?"), {auditoria});
                return ms;
            });
        });
    });
}

double suelo_guardar_de_nuevo_medido(Conexion& c, const std::vector<DocumentoVenta>& documentos, bool por_renglon, bool confirmar)
{
    const QStringList encabezado = QStringLiteral(
        "tipo,codcli,numcontrol,fecha_emision,subtotal,total,tiva,direccion,fecha_vence,comentarios,contado,texcenta,"
        "piva,tipo_doca,numeroa,ret_iva,ret_islr,porc_ret_iva,porc_ret_islr,fecha_islr,fecha_iva,vendedor,instalador,cobrador,biva_red,"
        "piva_red,tiva_red,biva_adi,piva_adi,tiva_adi,descuento,nro_fact_z,nro_maquina,inicial,ret_islr2,fecha_islr2,porc_ret_islr2,"
        "nro_comp_islr,nro_comp_iva,nro_comp_islr2,porc_dcto,total_islr,total_islr2,medico,tipo_pac,cod_pac,nro_orden,almacen,"
        "sel_precio,condicion,vigencia,entrega,dirigido,dolar,status,num_fact,ret_stndo,tipo_ctto,nro_ctto,fecha_dec_iva,"
        "fecha_aprobado,td_pre,nro_pre,var_iva,direnvio,precinto,factor,codven,cho_id,consignacion,usuario").split(u',');
    // UPDATE tabla SET each column = ? WHERE the key
    const auto actualizar = [](const char* tabla, const QStringList& columnas, const char* clave) {
        return QStringLiteral("UPDATE %1 SET ").arg(QLatin1String(tabla)) + columnas.join(QStringLiteral(" = ?, ")) +
               QStringLiteral(" = ? WHERE ") + QLatin1String(clave);
    };
    const QString sql_encabezado = actualizar("encventa", encabezado, "tipo_doc = ? AND numero = ?");
    const QStringList renglon = QStringLiteral(
        "codart,desc_art,tipo_iva,cantidad,precio,porc_iva,id_cod_alm,id_ubicacion,id_cc,dcto,nota,cod_uni,cod_aux,nro_lote,fecha_vcto,"
        "alerta,cod_pre,cant_pre,requisicion,id_comi,comision,descontar,dolar_ref,fecha,cant_alm").split(u',');
    const QString sql_renglon = actualizar("renventa", renglon, "tipo_doc = ? AND numero = ? AND id_renglon = ?");
    const QString cabecera_lote = QStringLiteral("INSERT INTO renventa (") + renglon.join(u',') + QStringLiteral(",tipo_doc,numero,id_renglon) VALUES ");
    const QString fila_lote = u'(' + QStringList(int(renglon.size()) + 3, QStringLiteral("?")).join(u',') + u')';
    QString cola_lote = c.es_sqlite() ? QStringLiteral(" ON CONFLICT(id_renglon) DO UPDATE SET ") : QStringLiteral(" ON DUPLICATE KEY UPDATE ");
    for (const QString& col : renglon)
        cola_lote += c.es_sqlite() ? col + QStringLiteral(" = excluded.") + col + QStringLiteral(", ")
                                   : col + QStringLiteral(" = VALUES(") + col + QStringLiteral("), ");
    cola_lote.chop(2);
    const int por_lote = c.es_sqlite() ? 999 / (int(renglon.size()) + 3) : 500;
    const QVariant nulo;
    const QString vacio = QStringLiteral("");
    // with `confirmar`, each document's header and lines as the program's save left them, in the
    // order of the statements' columns
    std::vector<QVariantList> encabezados;
    std::vector<std::vector<QVariantList>> lineas;
    if (confirmar) {
        for (const DocumentoVenta& d : documentos) {
            const QVariantList clave{d.encabezado.tipo_doc, d.encabezado.numero};
            Recordset rs;
            rs.abrir(c, QStringLiteral("SELECT ") + encabezado.join(u',') + QStringLiteral(", tipo_doc, numero FROM encventa WHERE tipo_doc = ? AND numero = ?"),
                     clave);
            QVariantList v;
            for (int i = 0; i < rs.cantidad_campos(); ++i)
                v << rs.campo(i);
            encabezados.push_back(v);
            rs.cerrar();
            rs.abrir(c, QStringLiteral("SELECT ") + renglon.join(u',') + QStringLiteral(", tipo_doc, numero, id_renglon FROM renventa ") +
                            QStringLiteral("WHERE tipo_doc = ? AND numero = ? ORDER BY id_renglon"),
                     clave);
            lineas.emplace_back();
            for (; !rs.eof(); rs.siguiente()) {
                QVariantList l;
                for (int i = 0; i < rs.cantidad_campos(); ++i)
                    l << rs.campo(i);
                lineas.back().push_back(l);
            }
        }
        banco::vaciar_registro(c);
    }
    return banco::medir_ms([&] {
        for (size_t k = 0; k < documentos.size(); ++k) {
            const DocumentoVenta& d = documentos[k];
            const EncabezadoVenta& e = d.encabezado;
            const QDate f = e.fecha_emision;
            Transaccion t(c);
            c.ejecutar(sql_encabezado,
                       confirmar ? encabezados[k]
                                 : QVariantList{e.tipo, e.codcli, e.numcontrol, f, e.subtotal, e.total, e.tiva, vacio, f, vacio, 0, 0, 0,
                                                e.tipo_doca, e.numeroa, 0, 0, 0, 0, f, f, nulo, nulo, nulo, 0, 0, 0, 0, 0, 0, 0, vacio,
                                                vacio, 0, 0, f, 0, nulo, nulo, nulo, 0, 0, 0, nulo, nulo, nulo, vacio, nulo, 1, vacio,
                                                vacio, vacio, vacio, 0, e.status, QStringLiteral("000001"), 0, vacio, vacio, f, nulo,
                                                nulo, nulo, e.var_iva, vacio, vacio, e.factor, e.codven, e.cho_id, 0,
                                                QStringLiteral("CONTABLE"), e.tipo_doc, e.numero});
            if (confirmar)
                c.ejecutar(QStringLiteral("DELETE FROM factura_igtf WHERE fi_td = ? AND fi_nro = ?"), {e.tipo_doc, e.numero});
            QVariantList valores;
            int filas = 0;
            const auto vaciar = [&] {
                if (filas)
                    c.ejecutar(cabecera_lote + QStringList(filas, fila_lote).join(u',') + cola_lote, valores);
                valores.clear();
                filas = 0;
            };
            const auto valores_renglon = [&](size_t l) {
                if (confirmar)
                    return lineas[k][l];
                const RenglonVenta& r = d.renglones[l];
                return QVariantList{r.codigo, r.descripcion, r.tipo_iva, r.cantidad, r.precio, r.porc_iva, 1, nulo, nulo, 0, vacio,
                                    nulo, nulo, nulo, nulo, 0, nulo, 0, vacio, 0, 0, 0, 0, f, r.cantidad, e.tipo_doc, e.numero,
                                    r.id_renglon};
            };
            for (size_t l = 0; l < (confirmar ? lineas[k].size() : d.renglones.size()); ++l) {
                const QVariantList v = valores_renglon(l);
                if (por_renglon) {
                    c.ejecutar(sql_renglon, v);
                    continue;
                }
                valores += v;
                if (++filas >= por_lote)
                    vaciar();
            }
            vaciar();
            c.ejecutar(QStringLiteral("INSERT INTO trab_auditoria (ta_usuario, ta_maquina, ta_accion, ta_modulo, ta_fecha, ta_hora) "
                                      "VALUES ('CONTABLE', '192.0.2.2', ?, 'Movimientos', ?, ?)"),
                       {QStringLiteral("Modificó Ventas %1 %2").arg(e.tipo_doc).arg(e.numero), f, QDateTime(f, QTime(10, 0))});
            if (confirmar)
                t.confirmar();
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

// The raw floor of loading an invoice: its header with the client's name and remarks, its lines
// in their order with their articles' account and multiple and their warehouse's name, and the
// VAT rates up to its date, every value the document takes read once (a server's driver makes a
// row's values only when they are read). With `valores` false, the floor this bench printed
// before: the header and the lines with every column, their rows stepped through without
// reading a value, no warehouse or rates.
double suelo_cargar(Conexion& c, const std::vector<int>& numeros, bool valores = true)
{
    if (!valores)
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
    return banco::medir_ms([&] {
        for (int n : numeros) {
            banco::leer_filas_valores(
                c, QStringLiteral("SELECT e.tipo, e.codcli, e.numcontrol, e.fecha_emision, e.subtotal, e.total, e.tiva, e.direccion, e.fecha_vence, "
                                  "e.comentarios, e.contado, e.texcenta, e.piva, e.tipo_doca, e.numeroa, e.ret_iva, e.ret_islr, e.porc_ret_iva, "
                                  "e.porc_ret_islr, e.fecha_islr, e.fecha_iva, e.vendedor, e.instalador, e.cobrador, e.biva_red, e.piva_red, "
                                  "e.tiva_red, e.biva_adi, e.piva_adi, e.tiva_adi, e.descuento, e.nro_fact_z, e.nro_maquina, e.tipo_ctto, "
                                  "e.nro_ctto, e.inicial, e.ret_islr2, e.fecha_islr2, e.porc_ret_islr2, e.nro_comp_islr, e.nro_comp_iva, "
                                  "e.nro_comp_islr2, e.fecha_dec_iva, e.porc_dcto, e.total_islr, e.total_islr2, e.tipo_pac, e.cod_pac, e.medico, "
                                  "e.fecha_aprobado, e.nro_orden, e.td_pre, e.nro_pre, e.almacen, e.sel_precio, e.condicion, e.vigencia, "
                                  "e.entrega, e.dirigido, e.dolar, e.var_iva, e.direnvio, e.precinto, e.factor, e.codven, e.cho_id, "
                                  "e.consignacion, e.cod_obra, e.status, e.num_fact, e.nro_asi, e.nro_asi_islr, e.nro_asi_iva, e.usuario, "
                                  "cl.razonsocial, cl.observacion FROM encventa e INNER JOIN clientes cl ON cl.tipo = e.tipo AND "
                                  "cl.codigo = e.codcli WHERE e.tipo_doc = 'FV' AND e.numero = ?"),
                {n});
            banco::leer_filas_valores(
                c, QStringLiteral("SELECT r.codart, r.desc_art, r.cantidad, r.precio, r.tipo_iva, r.porc_iva, r.dcto, r.id_ubicacion, r.id_cod_alm, "
                                  "r.cod_uni, r.id_renglon, r.nota, r.nro_lote, r.fecha_vcto, r.alerta, r.cod_pre, r.cant_pre, r.requisicion, "
                                  "r.id_comi, r.comision, r.descontar, r.dolar_ref, a.cc_venta, a.multiplo, w.desc_alm FROM renventa r "
                                  "LEFT JOIN articulos a ON a.codigo = r.codart LEFT JOIN alm_art w ON w.id_alm = r.id_cod_alm "
                                  "WHERE r.tipo_doc = 'FV' AND r.numero = ? ORDER BY r.id_renglon"),
                {n});
            banco::leer_filas_valores(c, QStringLiteral("SELECT tipoiva, valor FROM iva WHERE fechad <= ?"), {QDate(2025, 3, 10)});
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

// MORVEL_BENCH_VOLCADO: every column of the rows a save again left of the documents `numeros`
// (their headers and lines) and the audit rows after `auditoria` but their id (on a server it
// follows the ids that the floors' rolled-back inserts spent), doubles as bits.
void volcar_guardados(Conexion& c, const std::vector<int>& numeros, int auditoria, const QString& nombre)
{
    QFile f;
    if (!banco::abrir_volcado(f, nombre))
        return;
    QTextStream o(&f);
    const auto volcar = [&](const QString& sql, const QVariantList& valores) {
        o << sql << '\n';
        Recordset rs;
        rs.abrir(c, sql, valores);
        for (; !rs.eof(); rs.siguiente()) {
            QStringList fila;
            for (int i = 0; i < rs.cantidad_campos(); ++i) {
                if (rs.nombre_campo(i) == QLatin1String("ta_id"))
                    continue;
                const QVariant v = rs.campo(i);
                fila << rs.nombre_campo(i) + u'=' +
                            (v.isNull() ? QStringLiteral("<null>")
                                        : v.typeId() == QMetaType::Double ? banco::bits_doble(v.toDouble()) : texto_variante(v));
            }
            o << fila.join(u'|') << '\n';
        }
    };
    for (int n : numeros) {
        volcar(QStringLiteral("SELECT * FROM encventa WHERE tipo_doc = 'FV' AND numero = ?"), {n});
        volcar(QStringLiteral("SELECT * FROM renventa WHERE tipo_doc = 'FV' AND numero = ? ORDER BY id_renglon"), {n});
    }
    volcar(QStringLiteral("SELECT * FROM trab_auditoria WHERE ta_id > ? ORDER BY ta_id"), {auditoria});
}

// A hundred invoices of 10 lines saved and posted in stock one by one, each save and each posting
// committed, as the sales form posts a document after its save (the question answered "Sí"),
// over a history of `menor` movement lines of their articles and then of `mayor`, beside the floor
// of the same: the save's (suelo_guardar's statements) and the posting's over the balances.
void facturas_sobre_historia(Conexion& c, const char* nombre, int menor, int mayor)
{
    // (a company whose invoices move stock, posted after the save, and a sale location in its
    // warehouse)
    c.ejecutar(QStringLiteral("INSERT INTO ubicacion (pasillo, estante, repisa, descripcion, venta, compra, produccion, id_almacen) "
                              "VALUES ('01', '01', '01', 'Principal', -1, -1, 0, 1)"));
    c.ejecutar(QStringLiteral("UPDATE tipo_doc SET td_inventario = -1 WHERE td_tipo = 'FV'"));
    c.ejecutar(QStringLiteral("UPDATE empresa SET val_inv = -1"));
    const QDate dia(2025, 3, 10);
    const std::vector<banco::RenglonSuelo> renglones = renglones_suelo(10);
    std::vector<DocumentoVenta> nuevos;
    const auto guardar = [&](int i) {
        DocumentoVenta& d = nuevos[size_t(i)];
        OpcionesGuardarVenta op;
        op.nuevo = true;
        const ResultadoGuardarVenta r = guardar_documento_venta(d, op);
        if (!r.guardado)
            return;
        ofrecer_inventario_tras_guardar(documento_inventario_de(d.encabezado, r.numero));
    };
    banco::ventas_sobre_dos_historias(
        c, nombre, menor, mayor, dia, "facturas",
        [&](int cuantas) {
            nuevos.clear();
            for (int i = 0; i < cuantas; ++i)
                nuevos.push_back(factura(10));
        },
        guardar,
        [&](int numero) {
            Transaccion t(c);
            banco::escribir_venta_suelo(c, QStringLiteral("FV"), numero, dia, QStringLiteral("FV"), numero, renglones, true);
            t.confirmar();
        });
}

void medir(Conexion& c, const char* nombre, int cantidad, int historia)
{
    // (the first save of the company, of 10 lines: its floor's first transaction on a new company,
    // made before this one so that the program's figures follow the same steps as without it)
    const double suelo_primera_nueva = suelo_primera_empresa_nueva(c, 10);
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
        banco::vaciar_registro(c);
        // (each save timed apart: the first of a connection reads the tables' descriptions and
        // prepares its statements, once)
        double guardar = 0, primera = 0;
        for (int i = 0; i < cantidad; ++i) {
            DocumentoVenta& d = nuevos[size_t(i)];
            ResultadoGuardarVenta r;
            const double ms = banco::medir_ms([&] { r = guardar_documento_venta(d, op); });
            guardar += ms;
            if (i == 0)
                primera = ms;
            if (r.guardado)
                numeros.push_back(r.numero);
            else
                ++fallos;
        }
        banco::imprimir(nombre, qPrintable(QStringLiteral("guardar una factura nueva de %1 renglones").arg(lineas)), guardar / cantidad);
        banco::imprimir(nombre, "  the first save (descriptions read, statements prepared once)", primera);
        if (cantidad > 1)
            banco::imprimir(nombre, "  the saves after the first", (guardar - primera) / (cantidad - 1));
        banco::imprimir(nombre, "  building the document (rates and totals; timed with the save before)", armar / cantidad);
        banco::vaciar_registro(c);
        double suelo_primera = 0;
        const double suelo = suelo_guardar(c, cantidad, lineas, true, &suelo_primera);
        // The program's first save of 10 lines is the company's first write to its sales tables:
        // beside it the floor counts its first transaction on a new company in place of its own
        // first one, which that write no longer waits for (the former floor printed after).
        if (lineas == 10) {
            banco::imprimir_suelo(nombre, (suelo - suelo_primera + suelo_primera_nueva) / cantidad);
            banco::imprimir(nombre, "    (suelo anterior: su primera transacción tras la primera escritura de la empresa)", suelo / cantidad);
        } else {
            banco::imprimir_suelo(nombre, suelo / cantidad);
        }
        banco::imprimir(nombre, "  the floor's first transaction", suelo_primera);
        banco::vaciar_registro(c);
        banco::imprimir_suelo_sin_valores(
            nombre, [&] { return con_contador_repuesto(c, [&] { return suelo_guardar(c, cantidad, lineas); }) / cantidad; });
        if (lineas == 10)
            banco::imprimir(nombre, "  the floor's first transaction on a new company (beside the first save)", suelo_primera_nueva);
        banco::vaciar_registro(c);
        banco::imprimir(nombre, "  the floor before (no var_iva, direnvio, precinto, factor, codven, cho_id, consignacion)",
                        con_contador_repuesto(c, [&] { return suelo_guardar(c, cantidad, lineas, false); }) / cantidad);
        banco::imprimir(nombre, "  the former floor (each transaction rolled back, no commit)",
                        suelo_guardar_sin_confirmar(c, cantidad, lineas) / cantidad);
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
        banco::imprimir(nombre, "  the former floor (rows stepped, no value read, no warehouse or rates)",
                        suelo_cargar(c, numeros, false) / cantidad);
        banco::imprimir(nombre, "  the old floor (no client, articles or order)", suelo_cargar_anterior(c, numeros) / cantidad);
        OpcionesGuardarVenta mod;
        const int auditoria = valor(c, QStringLiteral("SELECT COALESCE(MAX(ta_id), 0) FROM trab_auditoria")).toInt();
        banco::vaciar_registro(c);
        const double regrabar = banco::medir_ms([&] {
            for (DocumentoVenta& d : leidos) {
                d.renglones.front().cantidad += 1;
                guardar_documento_venta(d, mod);
            }
        });
        banco::imprimir(nombre, qPrintable(QStringLiteral("guardar de nuevo una factura de %1 renglones").arg(lineas)),
                        regrabar / cantidad);
        banco::imprimir_suelo(nombre, suelo_guardar_de_nuevo(c, leidos) / cantidad);
        banco::imprimir(nombre, "  the former floor (each transaction rolled back, no commit)",
                        suelo_guardar_de_nuevo(c, leidos, false, false) / cantidad);
        banco::imprimir(nombre, "  one UPDATE per line (the program's shape, not the floor)", suelo_guardar_de_nuevo(c, leidos, true) / cantidad);
        volcar_guardados(c, numeros, auditoria,
                         QStringLiteral("ventas-guardadas-%1-%2-%3").arg(QLatin1String(nombre)).arg(cantidad).arg(lineas));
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
    if (historia > 0)
        facturas_sobre_historia(c, nombre, std::max(10, historia / 100), historia);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int cantidad = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20;
    const int historia = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 0;
    InterfazBanco interfaz;
    instalar_interfaz(&interfaz);
    fijar_reloj(QDateTime(QDate(2025, 3, 10), QTime(10, 0)));
    // at ten times fewer invoices first, so a cost that grows faster than the work shows
    for (const int k : {10, 1})
        banco::en_cada_base(conexion(), QStringLiteral("ventas"), [&](const char* nombre) {
            medir(conexion(), nombre, std::max(1, cantidad / k), k == 1 ? historia : 0);
        });
    return 0;
}
