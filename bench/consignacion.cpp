// Consignment: the delivery-note browser's list, the consignment documents report and the
// projected receivables over 5,000 notes of 10 lines, with special payments, credit notes,
// returns, invoices made from the notes and stock movements.
//   bench_consignacion [notas]   (default 5000; also measured at ten times fewer)
//   MORVEL_BENCH_VOLCADO=FOLDER writes every cell of the report sheets to compare two builds.
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
//   MORVEL_BENCH_REPETIR=N prints the list's and the summary's figures and floors as medians of N runs.
#include "banco.h"
#include "volcado.h"
#include "core/db/recordset.h"
#include "core/negocio/consultas.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "sales/reportes_consignacion.h"
#include "sales/ventas_diarias.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QApplication>
#include <QDateTime>
#include <QHash>

using namespace morvel;

namespace {

class InterfazBanco : public InterfazQt {
public:
    void mensaje(TipoMensaje, const QString&, const QString& texto) override { std::fprintf(stderr, "%s\n", qPrintable(texto)); }
};

constexpr int kLineas = 10;
constexpr int kArticulos = 200;
constexpr int kClientes = 100;
const QDate kFecha(2025, 6, 30);

void preparar(Conexion& c, int notas)
{
    crear_estructura_empresa(c);
    actualizar_esquema_inicio(c);
    sesion().fijar(c.backend());
    sesion().usuario_login = sesion().usuario_nombre = QStringLiteral("CONTABLE");
    // the batches below are written each when full, lines before their headers
    c.ejecutar(c.es_sqlite() ? QStringLiteral("PRAGMA foreign_keys = OFF") : QStringLiteral("SET FOREIGN_KEY_CHECKS = 0"));
    Transaccion t(c);
    c.ejecutar(QStringLiteral("INSERT INTO alm_art (desc_alm) VALUES ('Principal')"));
    c.ejecutar(QStringLiteral(
        "INSERT INTO tipo_doc (td_tipo, td_desc, td_aplica, td_venta, td_fiscal, td_nro_control, td_inventario, td_cc_iva_v, "
        "td_cc_iva_c, td_nc, td_nd, td_automatico, td_tamano, td_pago, td_ne) VALUES "
        "('DN', 'Descuento NE', 'NE', -1, 0, 0, 0, '', '', -1, 0, 0, 0, 0, 0), "
        "('DV', 'Devolución NE', 'NE', -1, 0, 0, -1, '', '', -1, 0, 0, 0, 0, 0)"));
    {
        banco::Lote cl(c, QStringLiteral("INSERT INTO clientes (tipo, codigo, razonsocial, nombre, codcli) VALUES "), QStringLiteral("('V', ?, ?, ?, ?)"));
        for (int i = 0; i < kClientes; ++i)
            cl.agregar({QString::number(i + 1), QStringLiteral("Cliente %1").arg(i), QStringLiteral("Cliente %1").arg(i), QStringLiteral("C%1").arg(i)});
        banco::Lote ar(c, QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, precio, tipoiva, id) VALUES "),
                       QStringLiteral("(?, ?, 'Inventario', 10, 'A', ?)"));
        for (int i = 0; i < kArticulos; ++i) ar.agregar({QStringLiteral("A%1").arg(i), QStringLiteral("Artículo %1").arg(i), i + 1});
    }
    banco::Lote enc(c, QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, numcontrol, fecha_emision, fecha_vence, total, "
                                      "status, contado, inicial, fecha_islr2, tipo_doca, numeroa, td_pre, nro_pre, usuario, direccion) VALUES "),
                    QStringLiteral("(?, ?, 'V', ?, 0, ?, ?, ?, 'PENDIENTE', 0, 0, ?, ?, ?, ?, ?, 'CONTABLE', 'Calle 1')"));
    banco::Lote ren(c, QStringLiteral("INSERT INTO renventa (tipo_doc, numero, codart, desc_art, tipo_iva, cantidad, precio, porc_iva, "
                                      "id_cod_alm, dcto, fecha, dolar_ref) VALUES "),
                    QStringLiteral("(?, ?, ?, 'Artículo', 'A', ?, 70, 16, 1, 0, ?, ?)"));
    banco::Lote mov(c, QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_tipo_doc, mi_nro_fv, mi_id_tipo, "
                                      "mi_cod_cliente, mi_fecha, mi_status) VALUES "),
                    QStringLiteral("(?, 1, -1, 'NE', ?, 'V', ?, ?, 'PENDIENTE')"));
    banco::Lote det(c, QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_cantidad, mid_precio) VALUES "),
                    QStringLiteral("(?, 1, -1, ?, ?, 10)"));
    banco::Lote abo(c, QStringLiteral("INSERT INTO abonone (fp, numero, id_banco, fecha, monto, concepto, tipo_doc, num_doc) VALUES "),
                    QStringLiteral("('EF', '1', 1, ?, 20, '', 'NE', ?)"));
    for (int n = 1; n <= notas; ++n) {
        const QDate emision = kFecha.addDays(-(n % 120));
        const QString cli = QString::number(n % kClientes + 1);
        // some notes carry the time of day they were made
        const QVariant emitida = n % 47 == 0 ? QVariant(QDateTime(emision, QTime(15, 45))) : QVariant(emision);
        enc.agregar({QStringLiteral("NE"), n, cli, emitida, emision.addDays(n % 60), 0, emision, QStringLiteral("NE"), n, QVariant(), QVariant()});
        if (n % 2 == 0) mov.agregar({n, n, cli, emision});
        for (int l = 0; l < kLineas; ++l) {
            const QString art = QStringLiteral("A%1").arg((n * 7 + l) % kArticulos);
            ren.agregar({QStringLiteral("NE"), n, art, 5 + l, emision, 2.5 + l});
            if (n % 2 == 0) det.agregar({n, art, 5 + l});
        }
        if (n % 3 == 0) abo.agregar({emision.addDays(3), n});
        if (n % 5 == 0) {  // a discount note
            enc.agregar({QStringLiteral("DN"), n, cli, emision, emision, -5, emision, QStringLiteral("NE"), n, QVariant(), QVariant()});
            ren.agregar({QStringLiteral("DN"), n, QStringLiteral("A1"), 1, emision, 0});
        }
        if (n % 7 == 0) {  // a return and an invoice made from the note
            enc.agregar({QStringLiteral("DV"), n, cli, emision, emision, 10, emision, QStringLiteral("NE"), n, QStringLiteral("NE"), n});
            ren.agregar({QStringLiteral("DV"), n, QStringLiteral("A%1").arg((n * 7) % kArticulos), 2, emision, 2.5});
            enc.agregar({QStringLiteral("FV"), n, cli, emision, emision, 100, emision, QStringLiteral("FV"), n, QStringLiteral("NE"), n});
            ren.agregar({QStringLiteral("FV"), n, QStringLiteral("A%1").arg((n * 7 + 1) % kArticulos), 3, emision, 3.5});
        }
    }
    enc.vaciar();
    ren.vaciar();
    mov.vaciar();
    det.vaciar();
    abo.vaciar();
    // odd rows: notes without a dollar price, with a negative one, with an empty quantity, of a
    // second warehouse, annulled (one of them still the origin of an invoice counted as not
    // taken), and annulled discount notes
    c.ejecutar(QStringLiteral("INSERT INTO alm_art (desc_alm) VALUES ('Segundo')"));
    c.ejecutar(QStringLiteral("UPDATE renventa SET dolar_ref = 0 WHERE tipo_doc = 'NE' AND numero % 11 = 0"));
    c.ejecutar(QStringLiteral("UPDATE renventa SET dolar_ref = -1.5 WHERE tipo_doc = 'NE' AND numero % 17 = 0 AND cantidad = 5"));
    c.ejecutar(QStringLiteral("UPDATE renventa SET cantidad = NULL WHERE tipo_doc = 'NE' AND numero % 23 = 0 AND cantidad = 6"));
    c.ejecutar(QStringLiteral("UPDATE renventa SET id_cod_alm = 2 WHERE tipo_doc = 'NE' AND numero % 19 = 0"));
    c.ejecutar(QStringLiteral("UPDATE renventa SET id_cod_alm = 2 WHERE tipo_doc = 'NE' AND numero % 29 = 0 AND cantidad > 10"));
    c.ejecutar(QStringLiteral("UPDATE encventa SET status = 'ANULADO' WHERE tipo_doc = 'NE' AND numero % 13 = 0"));
    c.ejecutar(QStringLiteral("UPDATE encventa SET dnc = 0 WHERE tipo_doc = 'FV' AND numero % 91 = 0"));
    c.ejecutar(QStringLiteral("UPDATE encventa SET status = 'ANULADO' WHERE tipo_doc = 'DN' AND numero % 10 = 5"));
    // and for the lists and the summary: accented, mixed-case, empty and Null client names, Null
    // and empty statuses, Null due dates and totals, control numbers out of the notes' order (with
    // ties), annulled returns, Null and empty line descriptions, and sellers (one without surname)
    c.ejecutar(QStringLiteral("UPDATE clientes SET razonsocial = 'Ñandú Ávila, C.A.' WHERE codigo = '3'"));
    c.ejecutar(QStringLiteral("UPDATE clientes SET razonsocial = 'josé pérez' WHERE codigo = '4'"));
    c.ejecutar(QStringLiteral("UPDATE clientes SET razonsocial = NULL WHERE codigo = '5'"));
    c.ejecutar(QStringLiteral("UPDATE clientes SET razonsocial = '' WHERE codigo = '6'"));
    c.ejecutar(QStringLiteral("UPDATE encventa SET status = NULL WHERE tipo_doc = 'NE' AND numero % 31 = 0"));
    c.ejecutar(QStringLiteral("UPDATE encventa SET status = '' WHERE tipo_doc = 'NE' AND numero % 37 = 0"));
    c.ejecutar(QStringLiteral("UPDATE encventa SET fecha_vence = NULL WHERE tipo_doc = 'NE' AND numero % 41 = 0"));
    c.ejecutar(QStringLiteral("UPDATE encventa SET total = NULL WHERE tipo_doc = 'DV' AND numero % 3 = 0"));
    c.ejecutar(QStringLiteral("UPDATE encventa SET total = 12.345 WHERE tipo_doc = 'DV' AND numero % 3 = 1"));
    c.ejecutar(QStringLiteral("UPDATE encventa SET numcontrol = 9 - numero % 4 WHERE numero % 53 < 6"));
    c.ejecutar(QStringLiteral("UPDATE encventa SET numcontrol = NULL WHERE numero % 59 = 0"));
    c.ejecutar(QStringLiteral("UPDATE encventa SET status = 'ANULADO' WHERE tipo_doc = 'DV' AND numero % 4 = 0"));
    c.ejecutar(QStringLiteral("UPDATE renventa SET desc_art = NULL WHERE tipo_doc = 'NE' AND numero % 43 = 0 AND cantidad = 7"));
    c.ejecutar(QStringLiteral("UPDATE renventa SET desc_art = '' WHERE tipo_doc = 'NE' AND numero % 43 = 0 AND cantidad = 8"));
    c.ejecutar(QStringLiteral("INSERT INTO trabajador (id_trabajador, nombre, apellido) VALUES (1, 'Ángel', 'Muñoz'), (2, 'Ana', NULL)"));
    c.ejecutar(QStringLiteral("UPDATE encventa SET vendedor = 1 + numero % 2 WHERE numero % 9 = 0"));
    // and for the stock check of the list: fractional quantities in lines and movements (which add
    // up otherwise in another order), a second warehouse's movement of some notes numbered below
    // their first (its lines entered after), annulled movements, movements of another client,
    // articles with sub-articles (two of them on lines of one note) and a service, and surgery lines (with Null quantities and
    // warehouses) of some notes
    c.ejecutar(QStringLiteral("UPDATE renventa SET cantidad = cantidad / 3 + 0.1 WHERE tipo_doc = 'NE' AND numero % 8 = 3"));
    c.ejecutar(QStringLiteral("UPDATE renventa SET cantidad = -0.7 WHERE tipo_doc = 'NE' AND numero % 8 = 5 AND cantidad = 9"));
    c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_cantidad = mid_cantidad / 7 + 0.2 WHERE mid_id_mov % 6 = 4"));
    c.ejecutar(QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_tipo_doc, mi_nro_fv, mi_id_tipo, mi_cod_cliente, "
                              "mi_fecha, mi_status) SELECT mi_id / 6, 2, -1, mi_tipo_doc, mi_nro_fv, mi_id_tipo, mi_cod_cliente, mi_fecha, "
                              "CASE WHEN mi_id % 5 = 0 THEN 'ANULADO' ELSE 'PENDIENTE' END FROM enc_mov_inv WHERE mi_cod_alm = 1 "
                              "AND mi_id % 6 = 0"));
    c.ejecutar(QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_cantidad, mid_precio) "
                              "SELECT mid_id_mov / 6, 2, -1, mid_cod_art, mid_cantidad / 3 + 0.1, 10 FROM det_mov_inv WHERE mid_cod_alm = 1 "
                              "AND mid_id_mov % 6 = 0 AND mid_cantidad < 9"));
    c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_status = 'ANULADO' WHERE mi_cod_alm = 1 AND mi_id % 34 = 8"));
    c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_cod_cliente = '999' WHERE mi_cod_alm = 1 AND mi_id % 26 = 2"));
    c.ejecutar(QStringLiteral("INSERT INTO sub_articulos (cod_art, cod_det, cantidad) VALUES ('A3', 'A1', 0.25), ('A4', 'A2', 0.1), "
                              "('A3', 'A2', 1.125), ('A10', 'A1', NULL), ('A17', 'A2', 0.33333)"));
    c.ejecutar(QStringLiteral("UPDATE articulos SET tipoart = 'Servicio' WHERE codigo IN ('A5', 'A6')"));
    c.ejecutar(QStringLiteral("INSERT INTO ren_cir (tipo_doc, numero, codpri, codart, cantidad, id_cod_alm) SELECT tipo_doc, numero, codart, "
                              "codart, CASE WHEN numero % 20 = 10 THEN NULL ELSE cantidad / 3 END, CASE WHEN numero % 30 = 0 THEN NULL "
                              "ELSE 1 END FROM renventa WHERE tipo_doc = 'NE' AND numero % 10 = 0"));
    t.confirmar();
    c.ejecutar(c.es_sqlite() ? QStringLiteral("PRAGMA foreign_keys = ON") : QStringLiteral("SET FOREIGN_KEY_CHECKS = 1"));
    banco::refrescar_estadisticas(c, {"encventa", "renventa", "abonone", "enc_mov_inv", "det_mov_inv", "clientes", "ren_cir", "sub_articulos"});
}

// The raw floors: the rows each result is made of, read as bare SELECTs.
// The listed documents (the types the delivery-note browser lists) of the period with their
// clients in the list's order, each with the sums its stock check reads, worked out by the server
// in one statement as the list has them worked out (on MariaDB each line's article looked up by a
// subquery the server caches, the surgery difference only where there are surgery lines), every
// value read.
void suelo_listado(Conexion& c, const QDate& desde, const QDate& hasta)
{
    const QString si = QString::number(sesion().dialecto_verdadero);
    const bool servidor = !c.es_sqlite();
    const QString activo = QStringLiteral("(m.mi_status IS NULL OR m.mi_status <> 'ANULADO')");
    const QString sub = servidor ? QStringLiteral("SELECT SUM(s.cantidad * r.cantidad) FROM renventa r INNER JOIN sub_articulos s "
                                                  "ON s.cod_art = r.codart WHERE r.tipo_doc = e.tipo_doc AND r.numero = e.numero AND "
                                                  "(SELECT 1 FROM articulos a WHERE a.codigo = r.codart) IS NOT NULL")
                                 : QStringLiteral("SELECT SUM(s.cantidad * r.cantidad) FROM renventa r INNER JOIN articulos a "
                                                  "ON a.codigo = r.codart INNER JOIN sub_articulos s ON s.cod_art = r.codart "
                                                  "WHERE r.tipo_doc = e.tipo_doc AND r.numero = e.numero");
    const QString inv = servidor ? QStringLiteral("SELECT SUM(r.cantidad) FROM renventa r WHERE r.tipo_doc = e.tipo_doc AND "
                                                  "r.numero = e.numero AND (SELECT a.tipoart FROM articulos a WHERE a.codigo = r.codart) "
                                                  "= 'Inventario'")
                                 : QStringLiteral("SELECT SUM(r.cantidad) FROM renventa r INNER JOIN articulos a ON a.codigo = r.codart "
                                                  "WHERE r.tipo_doc = e.tipo_doc AND r.numero = e.numero AND a.tipoart = 'Inventario'");
    const QString cir = QStringLiteral("(SELECT SUM(rc.cantidad) FROM ren_cir rc WHERE rc.tipo_doc = e.tipo_doc AND rc.numero = e.numero "
                                       "AND rc.id_cod_alm IS NOT NULL)");
    const QString lineas = QStringLiteral("FROM enc_mov_inv m INNER JOIN det_mov_inv d ON d.mid_id_mov = m.mi_id AND d.mid_cod_alm = "
                                          "m.mi_cod_alm AND d.mid_tipo_mov = m.mi_tipo_mov WHERE m.mi_tipo_doc = e.tipo_doc AND "
                                          "m.mi_nro_fv = e.numero AND ") + activo;
    const QString dif = QStringLiteral("ABS(%1 - (SELECT SUM(d.mid_cantidad) %2))").arg(cir, lineas);
    banco::leer_filas_suelo(
        c,
        QStringLiteral("SELECT e.tipo_doc, e.numero, e.tipo, e.codcli, cl.razonsocial, e.status, e.fecha_emision, e.fecha_vence, "
                       "e.total, e.tipo_doca, e.numeroa, e.direccion, COALESCE((%1), 0) + COALESCE((%2), 0) + "
                       "COALESCE((SELECT SUM(d.mid_cantidad * m.mi_tipo_mov) %3), 0), %4, CASE WHEN EXISTS (SELECT 1 FROM enc_mov_inv m "
                       "WHERE m.mi_id_tipo = e.tipo AND m.mi_cod_cliente = e.codcli AND m.mi_tipo_doc = e.tipo_doc AND "
                       "m.mi_nro_fv = e.numero AND %5) THEN 1 ELSE 0 END FROM encventa e INNER JOIN clientes cl ON cl.tipo = e.tipo "
                       "AND cl.codigo = e.codcli INNER JOIN tipo_doc t ON t.td_tipo = e.tipo_doc WHERE ((t.td_inventario = %6 AND "
                       "t.td_fiscal = 0) OR t.td_ne = %6) AND e.fecha_emision >= ? AND e.fecha_emision < ? "
                       "ORDER BY e.numcontrol, e.tipo_doc, e.numero")
            .arg(sub, inv, lineas,
                 servidor ? QStringLiteral("CASE WHEN %1 IS NULL THEN NULL ELSE %2 END").arg(cir, dif) : dif, activo, si),
        {desde, hasta.addDays(1)});
}

// The floor this bench printed before this one: the same documents and each of their lines
// brought over apart (their articles' kind, sub-articles, surgery lines and movements' lines),
// every value read, where the list has the server add them up.
void suelo_listado_lineas(Conexion& c, const QDate& desde, const QDate& hasta)
{
    const QVariantList v{desde, hasta.addDays(1)};
    const QString si = QString::number(sesion().dialecto_verdadero);
    const QString de = QStringLiteral("FROM encventa e INNER JOIN tipo_doc t ON t.td_tipo = e.tipo_doc ");
    const QString donde = QStringLiteral("WHERE ((t.td_inventario = %1 AND t.td_fiscal = 0) OR t.td_ne = %1) AND e.fecha_emision >= ? "
                                         "AND e.fecha_emision < ?")
                              .arg(si);
    banco::leer_filas_suelo(c, QStringLiteral("SELECT e.tipo_doc, e.numero, e.tipo, e.codcli, cl.razonsocial, e.status, e.fecha_emision, "
                                              "e.fecha_vence, e.total, e.tipo_doca, e.numeroa, e.direccion ") +
                                   de + QStringLiteral("INNER JOIN clientes cl ON cl.tipo = e.tipo AND cl.codigo = e.codcli ") + donde +
                                   QStringLiteral(" ORDER BY e.numcontrol, e.tipo_doc, e.numero"),
                            v);
    banco::leer_filas_suelo(c, QStringLiteral("SELECT r.tipo_doc, r.numero, r.cantidad, a.tipoart ") + de +
                                   QStringLiteral("INNER JOIN renventa r ON r.tipo_doc = e.tipo_doc AND r.numero = e.numero "
                                                  "INNER JOIN articulos a ON a.codigo = r.codart ") + donde,
                            v);
    banco::leer_filas_suelo(c, QStringLiteral("SELECT r.tipo_doc, r.numero, r.cantidad, s.cantidad ") + de +
                                   QStringLiteral("INNER JOIN renventa r ON r.tipo_doc = e.tipo_doc AND r.numero = e.numero "
                                                  "INNER JOIN articulos a ON a.codigo = r.codart INNER JOIN sub_articulos s "
                                                  "ON s.cod_art = r.codart ") + donde,
                            v);
    banco::leer_filas_suelo(c, QStringLiteral("SELECT rc.tipo_doc, rc.numero, rc.cantidad ") + de +
                                   QStringLiteral("INNER JOIN ren_cir rc ON rc.tipo_doc = e.tipo_doc AND rc.numero = e.numero ") + donde +
                                   QStringLiteral(" AND rc.id_cod_alm IS NOT NULL"),
                            v);
    banco::leer_filas_suelo(c, QStringLiteral("SELECT m.mi_tipo_doc, m.mi_nro_fv, m.mi_id_tipo, m.mi_cod_cliente, m.mi_status, m.mi_tipo_mov, "
                                              "d.mid_cantidad ") + de +
                                   QStringLiteral("INNER JOIN enc_mov_inv m ON m.mi_tipo_doc = e.tipo_doc AND m.mi_nro_fv = e.numero "
                                                  "LEFT JOIN det_mov_inv d ON d.mid_id_mov = m.mi_id AND d.mid_cod_alm = m.mi_cod_alm "
                                                  "AND d.mid_tipo_mov = m.mi_tipo_mov ") + donde,
                            v);
}

// The floor this bench printed before: the notes only (not the returns listed), unordered, their
// lines by the lines' dates and every note movement's lines, the rows stepped over (no value read).
void suelo_listado_anterior(Conexion& c, const QDate& desde, const QDate& hasta)
{
    const QVariantList v{desde, hasta.addDays(1)};
    banco::leer_filas(c, QStringLiteral("SELECT e.tipo_doc, e.numero, e.tipo, e.codcli, cl.razonsocial, e.status, e.fecha_emision, "
                                        "e.fecha_vence, e.total, e.tipo_doca, e.numeroa, e.direccion FROM encventa e INNER JOIN clientes cl "
                                        "ON cl.tipo = e.tipo AND cl.codigo = e.codcli WHERE e.tipo_doc = 'NE' AND e.fecha_emision >= ? "
                                        "AND e.fecha_emision < ?"),
                      v);
    banco::leer_filas(c, QStringLiteral("SELECT r.tipo_doc, r.numero, r.cantidad, a.tipoart FROM renventa r INNER JOIN articulos a "
                                        "ON a.codigo = r.codart WHERE r.tipo_doc = 'NE' AND r.fecha >= ? AND r.fecha < ?"),
                      v);
    banco::leer_filas(c, QStringLiteral("SELECT m.mi_nro_fv, d.mid_cantidad, m.mi_tipo_mov FROM enc_mov_inv m INNER JOIN det_mov_inv d "
                                        "ON d.mid_id_mov = m.mi_id WHERE m.mi_tipo_doc = 'NE'"));
}

// The report's documents (stock documents of the period that are no payments, open or made into
// another; on SQLite only those with a dollar-priced line) with their clients and sellers in the
// report's order; then, for the documents listed, a block at a time as the report reads them,
// their lines in line order, what the documents made from them took of each article, their
// special payments and their credit notes, each grouped as the report adds them; on MariaDB the
// figures as the server's text, as the report reads them there.
void suelo_consignacion(Conexion& c, const QDate& desde, const QDate& hasta)
{
    const QString si = QString::number(sesion().dialecto_verdadero);
    const bool servidor = !c.es_sqlite();
    Recordset rs;
    rs.abrir(c,
             QStringLiteral("SELECT a.tipo_doc, a.numero, a.fecha_emision, c.nombre, c.apellido, d.razonsocial FROM encventa a "
                            "INNER JOIN clientes d ON a.tipo = d.tipo AND a.codcli = d.codigo INNER JOIN tipo_doc e ON a.tipo_doc = e.td_tipo "
                            "LEFT JOIN trabajador c ON a.vendedor = c.id_trabajador WHERE %2e.td_inventario = %1 AND e.td_pago = 0 AND "
                            "(COALESCE(a.status, '') NOT IN ('ANULADO', 'CANCELADO', 'PROCESADO') OR a.numero IN (SELECT x.nro_pre "
                            "FROM encventa x WHERE x.dnc = 0 AND x.nro_pre IS NOT NULL)) AND a.fecha_emision >= ? AND a.fecha_emision < ? "
                            "ORDER BY a.fecha_emision, a.tipo_doc, a.numero")
                 .arg(si, servidor ? QString()
                                   : QStringLiteral("EXISTS (SELECT 1 FROM renventa b WHERE a.tipo_doc = b.tipo_doc AND a.numero = b.numero "
                                                    "AND b.dolar_ref > 0) AND ")),
             {desde, hasta.addDays(1)});
    QHash<QString, QVariantList> numeros;
    for (; !rs.eof(); rs.siguiente()) {
        for (int i = 2; i < 6; ++i) rs.campo(i);
        numeros[rs.campo(0).toString()] << rs.campo(1);
    }
    rs.cerrar();
    const qsizetype bloque = servidor ? 500 : 200;
    const QString cantidad = columna_leida(QStringLiteral("cantidad"), QStringLiteral("cantidad"), servidor),
                  dolar = columna_leida(QStringLiteral("dolar_ref"), QStringLiteral("dolar_ref"), servidor);
    for (auto it = numeros.cbegin(); it != numeros.cend(); ++it)
        for (qsizetype i = 0; i < it.value().size(); i += bloque) {
            const QVariantList lista = it.value().mid(i, bloque);
            const QVariantList tipo{it.key()};
            const QString marcas = QStringList(lista.size(), QStringLiteral("?")).join(u',');
            banco::leer_filas_suelo(c, QStringLiteral("SELECT numero, codart, desc_art, %1, %2, id_cod_alm FROM renventa WHERE tipo_doc = ? "
                                                      "AND numero IN (%3) ORDER BY numero, id_renglon").arg(cantidad, dolar, marcas),
                                    tipo + lista);
            const QString por_nota = QStringLiteral("b.tipo_doca = ? AND b.numeroa IN (%1) AND b.tipo_doc <> b.tipo_doca").arg(marcas);
            const QString por_origen = QStringLiteral("b.td_pre = ? AND b.nro_pre IN (%1)").arg(marcas);
            const QString tomadas = QStringLiteral("SELECT b.tipo_doc, b.numero AS numero_b, b.tipo_doca, b.numeroa, b.td_pre, b.nro_pre, "
                                                   "r.codart, SUM(ABS(r.cantidad)) AS tomada FROM encventa b INNER JOIN renventa r "
                                                   "ON r.tipo_doc = b.tipo_doc AND r.numero = b.numero WHERE %1 AND COALESCE(b.status, '') "
                                                   "NOT IN ('ANULADO', 'PROCESADO') AND COALESCE(b.td_pre, '') <> '' AND b.dnc <> 0 "
                                                   "GROUP BY b.tipo_doc, b.numero, b.tipo_doca, b.numeroa, b.td_pre, b.nro_pre, r.codart");
            if (servidor)
                banco::leer_filas_suelo(c, QStringLiteral("SELECT * FROM (") + tomadas.arg(por_nota) + QStringLiteral(" UNION ALL ") +
                                               tomadas.arg(por_origen + QStringLiteral(" AND NOT COALESCE(") + por_nota +
                                                           QStringLiteral(", 0)")) +
                                               QStringLiteral(") u ORDER BY tipo_doc, numero_b, tipo_doca, numeroa, td_pre, nro_pre, codart"),
                                        tipo + lista + tipo + lista + tipo + lista);
            else
                banco::leer_filas_suelo(c, tomadas.arg(QStringLiteral("((%1) OR (%2))").arg(por_nota, por_origen)), tipo + lista + tipo + lista);
            banco::leer_filas_suelo(c, QStringLiteral("SELECT num_doc, COALESCE(SUM(monto), 0) FROM abonone WHERE tipo_doc = ? "
                                                      "AND num_doc IN (%1) GROUP BY num_doc").arg(marcas),
                                    tipo + lista);
            banco::leer_filas_suelo(c, QStringLiteral("SELECT e.numeroa, COALESCE(SUM(ABS(e.total)), 0) FROM encventa e INNER JOIN tipo_doc t "
                                                      "ON t.td_tipo = e.tipo_doc WHERE e.tipo_doca = ? AND e.numeroa IN (%1) AND "
                                                      "(e.status IS NULL OR e.status <> 'ANULADO') AND t.td_nc = %2 AND t.td_inventario = 0 "
                                                      "GROUP BY e.numeroa").arg(marcas, si),
                                    tipo + lista);
        }
}

// The floor this bench printed before this one: the notes and returns of the period with their
// dollar-priced lines, and the links, payments and credit notes of every note and return of the
// company, whatever the period.
void suelo_consignacion_todas(Conexion& c, const QDate& desde, const QDate& hasta)
{
    const QVariantList v{desde, hasta.addDays(1)};
    const QString si = QString::number(sesion().dialecto_verdadero);
    banco::leer_filas_suelo(c, QStringLiteral("SELECT a.tipo_doc, a.numero, a.fecha_emision, d.razonsocial, t.nombre, t.apellido, r.codart, "
                                              "r.desc_art, r.cantidad, r.dolar_ref, r.id_cod_alm FROM encventa a INNER JOIN renventa r "
                                              "ON r.tipo_doc = a.tipo_doc AND r.numero = a.numero INNER JOIN clientes d ON d.tipo = a.tipo "
                                              "AND d.codigo = a.codcli LEFT JOIN trabajador t ON t.id_trabajador = a.vendedor "
                                              "WHERE a.tipo_doc IN ('NE', 'DV') AND r.dolar_ref > 0 AND a.fecha_emision >= ? "
                                              "AND a.fecha_emision < ? ORDER BY a.fecha_emision, a.tipo_doc, a.numero, r.id_renglon"),
                            v);
    banco::leer_filas_suelo(c, QStringLiteral("SELECT b.tipo_doc, b.numero, b.td_pre, b.nro_pre, r.codart, SUM(ABS(r.cantidad)) FROM encventa b "
                                              "INNER JOIN renventa r ON r.tipo_doc = b.tipo_doc AND r.numero = b.numero WHERE b.td_pre IN ('NE', 'DV') "
                                              "AND COALESCE(b.status, '') NOT IN ('ANULADO', 'PROCESADO') "
                                              "GROUP BY b.tipo_doc, b.numero, b.td_pre, b.nro_pre, r.codart"));
    banco::leer_filas_suelo(c, QStringLiteral("SELECT tipo_doc, num_doc, SUM(ABS(monto)) FROM abonone WHERE tipo_doc IN ('NE', 'DV') "
                                              "GROUP BY tipo_doc, num_doc"));
    banco::leer_filas_suelo(c, QStringLiteral("SELECT e.tipo_doca, e.numeroa, SUM(ABS(e.total)) FROM encventa e INNER JOIN tipo_doc t "
                                              "ON t.td_tipo = e.tipo_doc WHERE e.tipo_doca IN ('NE', 'DV') AND (e.status IS NULL OR e.status <> 'ANULADO') "
                                              "AND t.td_nc = %1 AND t.td_inventario = 0 GROUP BY e.tipo_doca, e.numeroa")
                                   .arg(si));
}

// The floor this bench printed before: the notes' lines unordered, without the returns listed,
// the sellers or the grouping.
void suelo_consignacion_anterior(Conexion& c, const QDate& desde, const QDate& hasta)
{
    const QVariantList v{desde, hasta.addDays(1)};
    banco::leer_filas(c, QStringLiteral("SELECT a.tipo_doc, a.numero, a.fecha_emision, d.razonsocial, r.codart, r.desc_art, r.cantidad, "
                                        "r.dolar_ref FROM encventa a INNER JOIN renventa r ON r.tipo_doc = a.tipo_doc AND r.numero = a.numero "
                                        "INNER JOIN clientes d ON d.tipo = a.tipo AND d.codigo = a.codcli WHERE a.tipo_doc = 'NE' "
                                        "AND r.dolar_ref > 0 AND a.fecha_emision >= ? AND a.fecha_emision < ?"),
                      v);
    banco::leer_filas(c, QStringLiteral("SELECT b.td_pre, b.nro_pre, b.tipo_doca, b.numeroa, r.codart, r.cantidad FROM encventa b "
                                        "INNER JOIN renventa r ON r.tipo_doc = b.tipo_doc AND r.numero = b.numero WHERE b.td_pre = 'NE'"));
    banco::leer_filas(c, QStringLiteral("SELECT num_doc, monto FROM abonone WHERE tipo_doc = 'NE'"));
    banco::leer_filas(c, QStringLiteral("SELECT numeroa, total FROM encventa WHERE tipo_doc = 'DN'"));
}

// The open notes' lines with their clients, and their payments and credit notes up to the cut-off.
void suelo_cxc(Conexion& c, const QDate& corte)
{
    // the receivables' statement as the report composes it (by client, for the age bands: the
    // notes' lines summed by the server), every value read
    const ConsultaSql q = consultaCxc(2, corte, QStringLiteral(" AND ev.fecha_emision < ?"), {corte.addDays(1)});
    banco::leer_filas_suelo(c, q.sql, q.valores);
}

// The former floor of the projected receivables: the notes' lines, the special payments and the
// returns of the notes, unsummed.
void suelo_cxc_anterior(Conexion& c, const QDate& corte)
{
    banco::leer_filas_suelo(c, QStringLiteral("SELECT ev.tipo_doc, ev.numero, ev.tipo, ev.codcli, cl.nombre, ev.fecha_vence, rv.cantidad, "
                                              "rv.dolar_ref, rv.precio, rv.dcto FROM renventa rv INNER JOIN encventa ev ON ev.numero = rv.numero "
                                              "AND ev.tipo_doc = rv.tipo_doc INNER JOIN clientes cl ON ev.tipo = cl.tipo AND ev.codcli = cl.codigo "
                                              "WHERE ev.tipo_doc = 'NE' AND ev.fecha_emision < ?"),
                            {corte.addDays(1)});
    banco::leer_filas_suelo(c, QStringLiteral("SELECT num_doc, monto FROM abonone WHERE tipo_doc = 'NE' AND fecha < ?"), {corte.addDays(1)});
    banco::leer_filas_suelo(c, QStringLiteral("SELECT numeroa, total FROM encventa WHERE tipo_doc = 'DN' AND fecha_emision < ?"), {corte.addDays(1)});
}

void medir(Conexion& c, const char* nombre, int notas)
{
    banco::imprimir(nombre, qPrintable(QStringLiteral("empresa y %1 notas").arg(notas)), banco::medir_ms([&] { preparar(c, notas); }));
    FiltrosVentasDiarias f;
    f.notas_entrega = true;
    f.desde = kFecha.addDays(-200);
    f.hasta = kFecha;
    std::vector<FilaVentaDiaria> lista;
    banco::imprimir(nombre, "listar las notas de entrega", banco::medir_mediana_ms([&] { lista = consultar_ventas_diarias(f); }));
    const size_t filas = lista.size();
    if (QFile volcado; banco::abrir_volcado(volcado, QStringLiteral("%1.lista%2").arg(QLatin1String(nombre)).arg(notas))) {
        QTextStream o(&volcado);
        for (const FilaVentaDiaria& r : lista)
            o << r.tipo_doc << ' ' << r.numero << '|' << r.tipo << '|' << r.codcli << '|' << r.razonsocial << '|' << r.status << '|'
              << r.emision.toString(Qt::ISODate) << '|' << r.vence.toString(Qt::ISODate) << '|' << banco::bits_doble(r.total) << '|'
              << r.tipo_doca << '|' << (r.numeroa.isNull() ? QStringLiteral("<null>") : r.numeroa.toString()) << '|' << r.direccion
              << '|' << banco::bits_doble(r.mcant) << '|' << (r.mcant2.isNull() ? QStringLiteral("<null>") : r.mcant2.toString()) << ' ' << r.mcant2.typeName() << '|'
              << r.mr << '|' << r.condicion() << '|' << r.inventario() << '|' << r.asociado() << '\n';
    }
    banco::imprimir_suelo(nombre, banco::medir_mediana_ms([&] { suelo_listado(c, *f.desde, *f.hasta); }));
    banco::imprimir_suelo_sin_valores(nombre, [&] { return banco::medir_mediana_ms([&] { suelo_listado(c, *f.desde, *f.hasta); }); });
    banco::imprimir(nombre, "    suelo anterior: cada renglón leído aparte, sumado por el programa",
                    banco::medir_mediana_ms([&] { suelo_listado_lineas(c, *f.desde, *f.hasta); }));
    banco::imprimir(nombre, "  the old floor (notes only, unordered, no value read)",
                    banco::medir_mediana_ms([&] { suelo_listado_anterior(c, *f.desde, *f.hasta); }));
    Hoja h;
    banco::imprimir(nombre, "resumen de las notas listadas", banco::medir_mediana_ms([&] { llenar_resumen_ventas(h, f); }));
    banco::volcar_hoja(h, QStringLiteral("%1.resumen%2").arg(QLatin1String(nombre)).arg(notas));
    // the columns the rows show, in the summary's order, each value read as the sheet needs it (a
    // server's driver makes a value only when it is read); on MariaDB the dates and the amount as
    // the server's texts, which its driver reads for less than its own conversion of them
    const bool como_texto = !c.es_sqlite();
    const QString resumen = QStringLiteral("SELECT e.tipo_doc, e.numero, e.tipo, e.codcli, e.status, %1, %2, %3, cl.razonsocial, t.td_nc "
                                           "FROM encventa e INNER JOIN clientes cl ON cl.tipo = e.tipo AND cl.codigo = e.codcli "
                                           "INNER JOIN tipo_doc t ON t.td_tipo = e.tipo_doc WHERE e.tipo_doc IN ('NE', 'DV') "
                                           "AND e.fecha_emision >= ? AND e.fecha_emision < ? ORDER BY e.numcontrol, e.tipo_doc, e.numero")
                                .arg(como_texto ? QStringLiteral("CONCAT(e.fecha_emision)") : QStringLiteral("e.fecha_emision"),
                                     como_texto ? QStringLiteral("CONCAT(e.fecha_vence)") : QStringLiteral("e.fecha_vence"),
                                     como_texto ? QStringLiteral("CAST(e.total AS CHAR(64))") : QStringLiteral("e.total"));
    const auto suelo_resumen = [&] {
        return banco::medir_mediana_ms([&] { banco::leer_filas_suelo(c, resumen, {*f.desde, f.hasta->addDays(1)}); });
    };
    banco::imprimir_suelo(nombre, suelo_resumen());
    banco::imprimir_suelo_sin_valores(nombre, suelo_resumen);
    banco::imprimir(nombre, "  the old floor (the rows stepped over, no value read)", banco::medir_mediana_ms([&] {
                        banco::leer_filas(c, QStringLiteral("SELECT e.tipo_doc, e.numero, e.tipo, e.codcli, e.status, e.fecha_emision, "
                                                            "e.fecha_vence, e.total, cl.razonsocial, t.td_nc FROM encventa e "
                                                            "INNER JOIN clientes cl ON cl.tipo = e.tipo AND cl.codigo = e.codcli "
                                                            "INNER JOIN tipo_doc t ON t.td_tipo = e.tipo_doc WHERE e.tipo_doc IN ('NE', 'DV') "
                                                            "AND e.fecha_emision >= ? AND e.fecha_emision < ? "
                                                            "ORDER BY e.numcontrol, e.tipo_doc, e.numero"),
                                          {*f.desde, f.hasta->addDays(1)});
                    }));
    banco::imprimir(nombre, "  every column unordered (not the floor)", banco::medir_ms([&] {
                        banco::leer_filas(c, QStringLiteral("SELECT e.*, cl.razonsocial, t.td_nc FROM encventa e INNER JOIN clientes cl "
                                                            "ON cl.tipo = e.tipo AND cl.codigo = e.codcli INNER JOIN tipo_doc t "
                                                            "ON t.td_tipo = e.tipo_doc WHERE e.tipo_doc IN ('NE', 'DV') "
                                                            "AND e.fecha_emision >= ? AND e.fecha_emision < ?"),
                                          {*f.desde, f.hasta->addDays(1)});
                    }));
    FiltrosConsignacion fc;
    fc.desde = kFecha.addDays(-200);
    fc.hasta = kFecha;
    fc.tasa = 36.5;
    // the least of three runs: the report's figure moves much with the machine's load
    double docs_ms = 1e300;
    for (int vez = 0; vez < 3; ++vez) docs_ms = std::min(docs_ms, banco::medir_ms([&] { reporte_documentos_consignacion(c, h, fc); }));
    banco::imprimir(nombre, "reporte documentos a consignación (la menor de 3)", docs_ms);
    const int hoja_docs = h.filas();
    banco::volcar_hoja(h, QStringLiteral("%1.documentos%2").arg(QLatin1String(nombre)).arg(notas));
    {
        FiltrosConsignacion fa = fc;
        fa.almacen = 1;
        Hoja ha;
        reporte_documentos_consignacion(c, ha, fa);
        banco::volcar_hoja(ha, QStringLiteral("%1.documentos_almacen%2").arg(QLatin1String(nombre)).arg(notas));
    }
    double suelo_ms = 1e300, anterior_ms = 1e300, todas_ms = 1e300;
    for (int vez = 0; vez < 3; ++vez) {
        suelo_ms = std::min(suelo_ms, banco::medir_ms([&] { suelo_consignacion(c, *fc.desde, *fc.hasta); }));
        anterior_ms = std::min(anterior_ms, banco::medir_ms([&] { suelo_consignacion_anterior(c, *fc.desde, *fc.hasta); }));
        todas_ms = std::min(todas_ms, banco::medir_ms([&] { suelo_consignacion_todas(c, *fc.desde, *fc.hasta); }));
    }
    banco::imprimir_suelo(nombre, suelo_ms);
    banco::imprimir_suelo_sin_valores(nombre, [&] {
        double ms = 1e300;
        for (int vez = 0; vez < 3; ++vez) ms = std::min(ms, banco::medir_ms([&] { suelo_consignacion(c, *fc.desde, *fc.hasta); }));
        return ms;
    });
    banco::imprimir(nombre, "    suelo anterior: los vínculos y abonos de todas las notas", todas_ms);
    banco::imprimir(nombre, "  the old floor (no order, returns, sellers or groups)", anterior_ms);
    banco::imprimir(nombre, "cxc proyectado", banco::medir_ms([&] { reporte_cxc_proyectado(c, h, fc); }));
    banco::imprimir_suelo(nombre, banco::medir_ms([&] { suelo_cxc(c, *fc.hasta); }));
    banco::imprimir(nombre, "  the old floor (the notes' lines unsummed)", banco::medir_ms([&] { suelo_cxc_anterior(c, *fc.hasta); }));
    banco::volcar_hoja(h, QStringLiteral("%1.cxc%2").arg(QLatin1String(nombre)).arg(notas));
    std::printf("%-8s %zu notas listadas, %d filas de documentos, %d filas de cxc proyectado\n", nombre, filas, hoja_docs, h.filas());
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int notas = argc > 1 ? std::max(10, QString::fromLocal8Bit(argv[1]).toInt()) : 5000;
    InterfazBanco interfaz;
    instalar_interfaz(&interfaz);
    fijar_reloj(QDateTime(kFecha, QTime(10, 0)));
    // at ten times fewer notes first, so a cost that grows faster than the work shows
    for (const int n : {std::max(10, notas / 10), notas})
        banco::en_cada_base(conexion(), QStringLiteral("consignacion"), [&](const char* nombre) { medir(conexion(), nombre, n); });
    instalar_interfaz(nullptr);
    return 0;
}
