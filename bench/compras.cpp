// Purchase documents: the daily purchases list of a month of 10,000 purchases, the batch stock
// registration of 2,000 purchases of 10 lines, and saving and reloading a purchase of 200 lines.
// Each figure is printed beside the bare SQL of the same rows, at ten times fewer purchases and then
// at the sizes asked.
//   bench_compras [purchases listed] [purchases registered] [registered one by one] [history lines]
//   (default 10000 2000 500 0; with history lines H, at the size asked, the first hundred purchases
//   are posted one by one again over a history of H/100 lines and then of H, side by side)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
//   MORVEL_BENCH_VARIADAS=1 gives a third of the lines fractional quantities, each purchase its
//   articles in another order, every seventh purchase half its lines in a second warehouse and
//   every tenth the status "ANULADO" (the batch leaves it out), and, one by one, annuls every
//   tenth purchase's movements and posts it again, adds to the month's list a few documents
//   of odd data, and gives the purchase of 200 lines odd lines and its articles earlier account
//   distributions (to compare two builds' rows; MORVEL_BENCH_VOLCADO dumps the list,
//   MORVEL_BENCH_HUELLA=1 prints the md5 of the rows written).
#include "banco.h"
#include "empresa_compras.h"
#include "historia_compras.h"
#include "suelo_registro_compras.h"
#include "suelo_saldos.h"
#include "core/ajustes_empresa.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/permisos.h"
#include "core/rutinas/tasas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "inventory/inventario_documentos.h"
#include "inventory/lote_documentos.h"
#include "inventory/saldos_inventario.h"
#include "purchases/cargar_compra.h"
#include "purchases/compras_diarias.h"
#include "purchases/guardar_compra.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QApplication>
#include <QDateTime>
#include <QSet>

#include <algorithm>

using namespace morvel;
using banco::codigo_articulo;

namespace {

const QDate kDia(2025, 3, 10);

bool variadas() { return qEnvironmentVariable("MORVEL_BENCH_VARIADAS") == QLatin1String("1"); }

void preparar(Conexion& c) {
    banco::EmpresaCompras e;
    e.iva = QStringLiteral("('A', '2020-01-01', 16)");
    if (variadas())
        e.extra = [](Conexion& c) {
            c.ejecutar(QStringLiteral("INSERT INTO alm_art (desc_alm) VALUES ('Segundo')"));
            c.ejecutar(QStringLiteral("INSERT INTO ubicacion (pasillo, estante, repisa, descripcion, venta, compra, produccion, id_almacen) "
                                      "VALUES ('02', '01', '01', 'Segundo', -1, -1, 0, 2)"));
        };
    banco::preparar_empresa_compras(c, e);
}

// `cantidad` receiving notes of the month with `lineas` lines each, written directly.
void documentos(Conexion& c, int cantidad, int lineas, int desde) {
    Transaccion t(c);
    for (int i = 0; i < cantidad; ++i) {
        const QString numero = QString::number(desde + i);
        const QDate dia = kDia.addDays(i % 28 - 9);
        c.ejecutar(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, tipo, codcli, fecha_emision, fecha_vence, "
                                  "fecha_declaracion, fecha_islr2, fecha_dec_iva, subtotal, total, tiva, status, tipo_doca, numeroa) "
                                  "VALUES ('NR', ?, 'P001', 'J', '1', ?, ?, ?, ?, ?, 100, 116, 16, ?, 'NR', ?)"),
                   {numero, dia, dia, dia, dia, dia,
                    variadas() && i % 10 == 3 ? QStringLiteral("ANULADO") : QStringLiteral("PENDIENTE"), numero});
        for (int l = 0; l < lineas; ++l)
            c.ejecutar(QStringLiteral("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, desc_art, tipo_iva, cantidad, "
                                      "precio, porc_iva, fecha, id_cod_alm) VALUES ('NR', ?, 'P001', ?, 'x', 'A', ?, ?, 16, ?, ?)"),
                       {numero, codigo_articulo(variadas() ? (l * 3 + i) % lineas : l),
                        variadas() && l % 3 == 0 ? 1 + 0.1 * (i % 9) : 1.0, variadas() ? 10.0 + (i + l) % 7 : 10.0, dia,
                        variadas() && i % 7 == 5 && l % 2 == 1 ? 2 : 1});
    }
    t.confirmar();
}


// The older floor of registering `n` purchases of the list in stock, which did less than the
// stored result needs: their lines read (those of the `n` purchases alone when they are fewer
// than the list), one movement header per purchase and one line per purchase line written many
// rows a statement with a few of their columns, and each article's stock and cost stored, in one
// transaction that is then rolled back; nothing read of the articles' history.
double suelo_registro_anterior(Conexion& c, const std::vector<FilaCompraDiaria>& lista, int n) {
    QString sql = QStringLiteral("SELECT r.numero, r.codart, r.desc_art, r.cantidad, r.precio FROM rencompra r INNER JOIN articulos a "
                                 "ON a.codigo = r.codart WHERE r.tipo_doc = 'NR' AND r.codprov = 'P001' AND a.tipoart = 'Inventario'");
    QVariantList numeros;
    sql += banco::primeras_compras(lista, n, numeros);
    return banco::medir_ms([&] {
        Transaccion t(c);
        struct Linea {
            QString numero, codart, desc;
            double cantidad, precio;
        };
        std::vector<Linea> lineas;
        {
            Recordset rs;
            rs.abrir(c, sql, numeros);
            for (; !rs.eof(); rs.siguiente())
                lineas.push_back({rs.texto(QStringLiteral("numero")), rs.texto(QStringLiteral("codart")), rs.texto(QStringLiteral("desc_art")),
                                  rs.doble(QStringLiteral("cantidad")), rs.doble(QStringLiteral("precio"))});
        }
        QHash<QString, int> movimiento;
        {
            banco::Lote e(c, QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_cod_prov, mi_tipo_doc, "
                                            "mi_nro_fc, mi_comentario, mi_confirmado, mi_clas, mi_mov) VALUES "),
                          11);
            for (int i = 0; i < n && i < int(lista.size()); ++i) {
                const FilaCompraDiaria& f = lista[size_t(i)];
                movimiento.insert(f.numero, 900000 + i);
                e.agregar({900000 + i, 1, 1, f.emision, f.codprov, f.tipo_doc, f.numero, QStringLiteral("Proceso Registrado desde compras"), -1, 2, 1});
            }
        }
        QHash<QString, double> existencias;
        {
            banco::Lote d(c, QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_cod_art, mid_desc_art, mid_cantidad, "
                                            "mid_precio, mid_id_ubicacion, mid_precio_prom, mid_tipo_mov) VALUES "),
                          9);
            for (const Linea& l : lineas) {
                const auto m = movimiento.constFind(l.numero);
                if (m == movimiento.cend()) continue;
                d.agregar({*m, 1, l.codart, l.desc, l.cantidad, l.precio, 1, l.precio, 1});
                existencias[l.codart] += l.cantidad;
            }
        }
        for (auto i = existencias.cbegin(); i != existencias.cend(); ++i)
            c.ejecutar(QStringLiteral("UPDATE articulos SET existencia = ?, pro_costo = ? WHERE codigo = ?"), {i.value(), 10.0, i.key()});
    });
}



// (MORVEL_BENCH_HUELLA=1) the md5 of the movements and the articles' stock and averages written
void huellas(Conexion& c, const char* nombre) {
    banco::imprimir_huellas(c, nombre,
                            {"SELECT * FROM det_mov_inv ORDER BY mid_id", "SELECT * FROM enc_mov_inv ORDER BY mi_id, mi_cod_alm",
                             "SELECT * FROM articulos ORDER BY codigo"});
}

// (varied) Documents the list must show as before whatever their data: one number of two
// suppliers on one day (tied in the list's order), a credit note, annulled ones in both letter
// cases, Null, negative and fractional totals and quantities, lines without a warehouse, a
// supplier's address over two lines, a document with no lines, and movements of some of them,
// one annulled, one with a Null quantity, one not matching its lines.
void documentos_dispares(Conexion& c) {
    Transaccion t(c);
    c.ejecutar(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre, direccion) VALUES ('P002', 'V', '2', 'Otro', ?)"),
               {QStringLiteral("Calle 1\r\nLocal 2")});
    struct Doc {
        const char *tipo, *numero, *prov, *status;
        int dia;
        QVariant total;
        int vence;
    };
    const Doc docs[] = {{"NR", "T-1", "P002", "PENDIENTE", 3, 50.5, 0},   {"NR", "T-1", "P001", "PENDIENTE", 3, 60.0, 0},
                        {"NR", "T-2", "P002", "PENDIENTE", 3, QVariant(), 5}, {"DC", "T-3", "P001", "PROCESADO", 4, -12.25, 0},
                        {"NR", "T-4", "P001", "ANULADO", 4, 10.0, 2},     {"NR", "T-5", "P002", "anulado", 5, 0.1, 0},
                        {"FC", "T-6", "P002", "PENDIENTE", 6, 1234567890.12345, 30},  {"NR", "T-7", "P001", "PENDIENTE", 6, -0.0, 0}};
    for (const Doc& d : docs) {
        const QDate dia = kDia.addDays(d.dia);
        c.ejecutar(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, tipo, codcli, fecha_emision, fecha_vence, "
                                  "fecha_declaracion, fecha_islr2, fecha_dec_iva, subtotal, total, tiva, status, tipo_doca, numeroa) "
                                  "VALUES (?, ?, ?, 'J', '1', ?, ?, ?, ?, ?, 0, ?, 0, ?, ?, ?)"),
                   {QLatin1String(d.tipo), QLatin1String(d.numero), QLatin1String(d.prov), dia, dia.addDays(d.vence), dia, dia, dia,
                    d.total, QLatin1String(d.status), d.numero[2] == '3' ? QStringLiteral("NR") : QLatin1String(d.tipo),
                    QLatin1String(d.numero)});
    }
    struct Linea {
        const char *tipo, *numero, *prov;
        QVariant cantidad, almacen;
    };
    const Linea lineas[] = {{"NR", "T-1", "P002", 0.1, 1},          {"NR", "T-1", "P002", 0.2, 1},       {"NR", "T-1", "P002", 0.3, 1},
                            {"NR", "T-1", "P001", 2.0, QVariant()}, {"NR", "T-2", "P002", QVariant(), 1}, {"NR", "T-2", "P002", -1.5, 1},
                            {"DC", "T-3", "P001", 3.0, 1},          {"NR", "T-4", "P001", 1.0, 1},       {"NR", "T-5", "P002", 7.0, 1},
                            {"FC", "T-6", "P002", 1e-5, 1},         {"FC", "T-6", "P002", 4.0, 2}};
    for (const Linea& l : lineas)
        c.ejecutar(QStringLiteral("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, desc_art, tipo_iva, cantidad, precio, porc_iva, "
                                  "fecha, id_cod_alm) VALUES (?, ?, ?, 'ART00000', 'x', 'A', ?, 1, 16, ?, ?)"),
                   {QLatin1String(l.tipo), QLatin1String(l.numero), QLatin1String(l.prov), l.cantidad, kDia, l.almacen});
    struct Movimiento {
        int id;
        const char *tipo, *numero, *prov, *status;
        QVariant cantidad;
    };
    const Movimiento movs[] = {{900001, "NR", "T-1", "P002", "PENDIENTE", 0.3},  {900001, "NR", "T-1", "P002", "PENDIENTE", 0.2},
                               {900001, "NR", "T-1", "P002", "PENDIENTE", 0.1},  {900002, "NR", "T-2", "P002", "ANULADO", -1.5},
                               {900003, "NR", "T-2", "P002", "PENDIENTE", QVariant()}, {900004, "DC", "T-3", "P001", "PENDIENTE", 2.0},
                               {900005, "FC", "T-6", "P002", "PENDIENTE", 4.00001}};
    int previo = 0;
    for (const Movimiento& m : movs) {
        if (m.id != previo)
            c.ejecutar(QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_status, mi_nro_fc, mi_tipo_doc, "
                                      "mi_cod_prov) VALUES (?, 1, 1, ?, ?, ?, ?, ?)"),
                       {m.id, kDia, QLatin1String(m.status), QLatin1String(m.numero), QLatin1String(m.tipo), QLatin1String(m.prov)});
        previo = m.id;
        c.ejecutar(QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_cantidad, mid_precio) "
                                  "VALUES (?, 1, 1, 'ART00000', ?, 1)"),
                   {m.id, m.cantidad});
    }
    t.confirmar();
}

// (varied) What the purchase of 200 lines meets besides: articles of accented and mixed-case codes,
// accounts, and the account distributions of earlier purchases of some articles (two shares; the
// same number under another type on an older date, which the newest run takes too; a share whose
// account is not in the chart; one article distributed to the document already; an article
// written on its lines in two letter cases).
void distribuciones_y_articulos_dispares(Conexion& c) {
    Transaccion t(c);
    int id = 5000;
    for (const char* codigo : {"ÁRBOL-ñ", "café", "Mixto-a"})
        c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, precio, tipoiva, id, cod_alm) "
                                  "VALUES (?, ?, 'Inventario', 10, 'A', ?, 1)"),
                   {QString::fromUtf8(codigo), QString(), ++id});
    for (const char* cuenta : {"6.1.01", "6.1.02", "6.1.03"})
        c.ejecutar(QStringLiteral("INSERT INTO plan_cuentas (codigo, descripcion) VALUES (?, 'Gastos')"), {QLatin1String(cuenta)});
    const auto cuota = [&](const char* td, const QString& numero, const QString& articulo, const char* cuenta, int cc, double porc,
                           const QDate& fecha) {
        c.ejecutar(QStringLiteral("INSERT INTO art_cc (tipo_doc, numero, codprov, cod_art, cta_cble, id_cc, porc, fecha) "
                                  "VALUES (?, ?, 'P001', ?, ?, ?, ?, ?)"),
                   {QLatin1String(td), numero, articulo, QLatin1String(cuenta), cc, porc, fecha});
    };
    for (int i = 0; i < 200; i += 3) {
        cuota("FC", QStringLiteral("D-%1").arg(i), codigo_articulo(i), "6.1.01", 1, 60.5, kDia.addDays(-20));
        cuota("FC", QStringLiteral("D-%1").arg(i), codigo_articulo(i), "6.1.02", 2, 39.5, kDia.addDays(-20));
        cuota("FC", QStringLiteral("V-%1").arg(i), codigo_articulo(i), "6.1.03", 1, 100, kDia.addDays(-40));
    }
    cuota("NR", QStringLiteral("D-3"), codigo_articulo(3), "6.1.03", 4, 12.25, kDia.addDays(-30));
    cuota("FC", QStringLiteral("X-1"), codigo_articulo(4), "9.9.99", 1, 100, kDia.addDays(-1));
    cuota("FC", QStringLiteral("D-7"), QStringLiteral("café"), "6.1.01", 3, 100, kDia.addDays(-5));
    cuota("FC", QStringLiteral("F-1"), codigo_articulo(6), "6.1.02", 5, 100, kDia.addDays(-2));
    cuota("FC", QStringLiteral("D-9"), QStringLiteral("Mixto-a"), "6.1.02", 1, 100, kDia.addDays(-9));
    t.confirmar();
}

// (varied) The loaded purchase changed before it is saved again: its second line dropped, its
// first given a fractional quantity, a Null lot and an accented description, and a line added of
// an article it already has, with a negative quantity.
void cambiar_compra_cargada(DocumentoCompra& d, OpcionesGuardarCompra& op) {
    op.renglones_eliminados = {d.renglones[1].id_renglon};
    d.renglones.erase(d.renglones.begin() + 1);
    RenglonCompra& r = d.renglones.front();
    r.cantidad = r.cant_alm = 2.375;
    r.nro_lote = QVariant();
    r.desc_art = QString::fromUtf8("Cambiado «ñ» 'x'");
    RenglonCompra n = d.renglones.back();
    n.id_renglon = 0;
    n.cantidad = n.cant_alm = -0.5;
    n.precio = 12.345;
    d.renglones.push_back(n);
}

// (MORVEL_BENCH_HUELLA=1) the md5 of the purchase of 200 lines as stored: header, lines, account
// distributions and the articles' last costs
void huellas_compra(Conexion& c, const char* nombre) {
    banco::imprimir_huellas(c, nombre,
                            {"SELECT * FROM enccompra WHERE tipo_doc = 'FC' ORDER BY numero, codprov",
                             "SELECT * FROM rencompra WHERE tipo_doc = 'FC' ORDER BY id_renglon",
                             "SELECT * FROM art_cc ORDER BY tipo_doc, numero, codprov, cod_art, cta_cble, id_cc",
                             "SELECT codigo, ult_costo FROM articulos ORDER BY codigo"});
}

// The raw floor of saving the purchase `d` new: in one transaction that commits, the series row
// locked, its header written, its lines many to a statement, its articles' account distributions
// read in one statement (the newest run of each) and the copies written in one, their last costs
// as a save writes them (escribir_ultimos_costos_suelo; `costos_juntos`: in one UPDATE on SQLite
// too, the former floor) and the audit row (`completo` false: without the lock and the audit row,
// the older floor). Written under another number and taken away afterwards with the last costs as they
// were, outside the time.
double suelo_guardar_compra(Conexion& c, const DocumentoCompra& d, bool completo = true, bool costos_juntos = false) {
    const QString numero = QStringLiteral("F-SUELO");
    QHash<QString, QVariant> costos_antes;
    {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT codigo, ult_costo FROM articulos"));
        for (; !rs.eof(); rs.siguiente()) costos_antes.insert(rs.texto(QStringLiteral("codigo")), rs.campo(1));
    }
    QStringList articulos;
    for (const RenglonCompra& r : d.renglones)
        if (!articulos.contains(r.codart)) articulos << r.codart;
    banco::vaciar_registro(c);
    const QString accion = QStringLiteral("Registró Compras FC ") + numero;
    const double ms = banco::medir_ms([&] {
        Transaccion t(c);
        const EncabezadoCompra& e = d.e;
        if (completo) bloquear_fila(c, QStringLiteral("tipo_doc"), QStringLiteral("td_tipo"), e.tipo_doc);
        c.ejecutar(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, tipo, codcli, numcontrol, fecha_emision, fecha_vence, "
                                  "fecha_declaracion, fecha_islr, fecha_iva, fecha_islr2, fecha_dec_iva, subtotal, total, tiva, piva, status, "
                                  "tipo_doca, numeroa, hr, descuento, campus, comentarios, direccion) "
                                  "VALUES (?, ?, ?, '', '', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 16, 'PENDIENTE', ?, ?, '10:00:00', 0, 0, '', '')"),
                   {e.tipo_doc, numero, e.codprov, e.numcontrol, e.fecha_emision, e.fecha_vence, e.fecha_declaracion, e.fecha_emision,
                    e.fecha_emision, e.fecha_emision, e.fecha_emision, e.subtotal, e.total, e.tiva, e.tipo_doc, numero});
        {
            banco::Lote l(c, QStringLiteral("INSERT INTO rencompra (tipo_doc, numero, codprov, fecha, dcto, codart, desc_art, tipo_iva, cantidad, "
                                            "precio, porc_iva, id_cod_alm, id_cc, id_ubicacion, cod_uni, cod_aux, cant_alm, maq_id, nro_lote, "
                                            "fecha_vcto, alerta, cod_pre, cant_pre, total_aduana, mid_porc_vta, mid_precio_vta, cc_art, id_obr, "
                                            "cant_prod) VALUES "),
                          29, 100);
            for (const RenglonCompra& r : d.renglones)
                l.agregar({e.tipo_doc, numero, e.codprov, e.fecha_emision, 0, r.codart, r.desc_art, r.tipo_iva, r.cantidad, r.precio, r.porc_iva,
                           r.id_cod_alm, QVariant(), QVariant(), QVariant(), QVariant(), r.cant_alm, QVariant(), QVariant(), QVariant(),
                           r.alerta, QVariant(), r.cant_pre, r.total_aduana, r.mid_porc_vta, r.mid_precio_vta, QString(), r.id_obr, r.cant_prod});
        }
        {
            QHash<QString, std::pair<QString, QDate>> primera;
            std::vector<QVariantList> copias;
            Recordset rs;
            rs.abrir(c, QStringLiteral("SELECT a.cod_art, a.numero, a.fecha, a.cta_cble, a.id_cc, a.porc FROM art_cc a INNER JOIN plan_cuentas p "
                                       "ON p.codigo = a.cta_cble WHERE a.cod_art IN (%1) ORDER BY a.cod_art, a.fecha DESC, a.tipo_doc, a.numero")
                            .arg(QStringList(articulos.size(), QStringLiteral("?")).join(u',')),
                     QVariantList(articulos.cbegin(), articulos.cend()));
            for (; !rs.eof(); rs.siguiente()) {
                const QString art = rs.texto(QStringLiteral("cod_art"));
                const auto p = primera.constFind(art);
                if (p == primera.cend()) primera.insert(art, {rs.texto(QStringLiteral("numero")), rs.fecha(QStringLiteral("fecha"))});
                else if (p->first != rs.texto(QStringLiteral("numero"))) continue;
                copias.push_back({e.tipo_doc, numero, e.codprov, art, rs.campo(3), rs.campo(4), rs.campo(5), hoy()});
            }
            banco::Lote l(c, QStringLiteral("INSERT INTO art_cc (tipo_doc, numero, codprov, cod_art, cta_cble, id_cc, porc, fecha) VALUES "), 8, 100);
            for (const QVariantList& v : copias) l.agregar(v);
        }
        QVariantList costos;
        for (const RenglonCompra& r : d.renglones) costos << r.codart << r.precio;
        banco::escribir_ultimos_costos_suelo(c, costos, costos_juntos);
        if (completo)
            c.ejecutar(QStringLiteral("INSERT INTO trab_auditoria (ta_usuario, ta_maquina, ta_accion, ta_modulo, ta_fecha, ta_hora) "
                                      "VALUES (?, ?, ?, ?, ?, ?)"),
                       {QStringLiteral("CONTABLE"), QStringLiteral("127.0.0.1"), accion, QStringLiteral("Compras"), QDate::currentDate(),
                        QDateTime::currentDateTime()});
        t.confirmar();
    });
    Transaccion t(c);
    c.ejecutar(QStringLiteral("DELETE FROM trab_auditoria WHERE ta_accion = ?"), {accion});
    for (const char* tabla : {"art_cc", "rencompra", "enccompra"})
        c.ejecutar(QStringLiteral("DELETE FROM %1 WHERE numero = ?").arg(QLatin1String(tabla)), {numero});
    for (auto i = costos_antes.cbegin(); i != costos_antes.cend(); ++i)
        c.ejecutar(QStringLiteral("UPDATE articulos SET ult_costo = ? WHERE codigo = ?"), {i.value(), i.key()});
    t.confirmar();
    return ms;
}


void medir(Conexion& c, const char* nombre, int listados, int registrados, int uno_por_uno, int historia) {
    banco::imprimir(nombre, "empresa y artículos", banco::medir_ms([&] { preparar(c); }));
    banco::imprimir(nombre, qPrintable(QStringLiteral("escribir %1 compras de 1 renglón").arg(listados)),
                    banco::medir_ms([&] { documentos(c, listados, 1, 1); }));
    // (as after a day's work: the server's statistics know the rows just written)
    banco::refrescar_estadisticas(c, {"enccompra", "rencompra", "proveedor", "enc_mov_inv", "det_mov_inv"});
    FiltrosComprasDiarias f;
    f.desde = QDate(2025, 3, 1);
    f.hasta = QDate(2025, 3, 31);
    if (variadas()) documentos_dispares(c);
    std::vector<FilaCompraDiaria> listadas;
    banco::imprimir(nombre, qPrintable(QStringLiteral("listar el mes (%1 compras)").arg(listados)),
                    banco::medir_ms([&] { listadas = consultar_compras_diarias(f); }));
    std::printf("%-8s %zu compras listadas\n", nombre, listadas.size());
    banco::volcar_lista_compras(listadas, QStringLiteral("%1_%2_lista").arg(QLatin1String(nombre)).arg(listados));
    banco::imprimir_suelos_lista_compras(c, nombre, f.desde, f.hasta, false);
    banco::imprimir(nombre, "    sin su orden, sus direcciones ni sus cantidades", banco::medir_ms([&] {
                              banco::leer_filas(c, QStringLiteral("SELECT a.tipo_doc, a.numero, a.codprov, a.tipo, a.codcli, b.nombre, "
                                                                  "a.fecha_emision, a.fecha_vence, a.total, a.status FROM enccompra a "
                                                                  "INNER JOIN proveedor b ON a.codprov = b.codprov WHERE a.fecha_declaracion >= ? "
                                                                  "AND a.fecha_declaracion < ?"),
                                                {f.desde, f.hasta.addDays(1)});
                          }));
    if (variadas()) {
        c.ejecutar(QStringLiteral("DELETE FROM det_mov_inv WHERE mid_id_mov >= 900000"));
        c.ejecutar(QStringLiteral("DELETE FROM enc_mov_inv WHERE mi_id >= 900000"));
    }
    c.ejecutar(QStringLiteral("DELETE FROM rencompra"));
    c.ejecutar(QStringLiteral("DELETE FROM enccompra"));
    documentos(c, registrados, 10, 1);
    banco::refrescar_estadisticas(c, {"enccompra", "rencompra", "proveedor", "enc_mov_inv", "det_mov_inv"});
    const std::vector<FilaCompraDiaria> lista = consultar_compras_diarias(f);
    const double suelo = banco::suelo_registro(c, lista, int(lista.size()), kDia);
    const double suelo_sin_valores = banco::suelo_sin_valores_ms([&] {
        return banco::sin_gastar_ids(c, "det_mov_inv", [&] { return banco::suelo_registro(c, lista, int(lista.size()), kDia); });
    });
    const double suelo_anterior = suelo_registro_anterior(c, lista, int(lista.size()));
    int hechos = 0;
    // (the load's log copied first: the floors roll back, the program's run commits)
    banco::vaciar_registro(c);
    banco::imprimir_sentencias(c, nombre, [&] {
        banco::imprimir(nombre, qPrintable(QStringLiteral("registrar en inventario %1 compras de 10 renglones").arg(lista.size())),
                        banco::medir_ms([&] { hechos = procesar_compras_lista(lista, 1, std::nullopt); }));
    });
    std::printf("%-8s %d compras registradas\n", nombre, hechos);
    banco::imprimir_suelo(nombre, suelo);
    banco::imprimir_suelo_sin_valores(nombre, [&] { return suelo_sin_valores; });
    banco::imprimir(nombre, "    suelo anterior: sin la historia ni todas las columnas", suelo_anterior);
    huellas(c, nombre);
    // The same posting document by document, outside a run, each document in its own unit of
    // work: the first documents of the list, on empty stock. (On MariaDB each document reads its
    // articles' movements again; on SQLite a document goes on from what the previous one read
    // when nothing else wrote meanwhile.)
    if (uno_por_uno > 0) {
        c.ejecutar(QStringLiteral("DELETE FROM det_mov_inv"));
        c.ejecutar(QStringLiteral("DELETE FROM enc_mov_inv"));
        const int n = std::min<int>(uno_por_uno, int(lista.size()));
        const double suelo_lote = banco::suelo_registro(c, lista, n, kDia);
        const double suelo_uno = banco::suelo_uno_por_uno(c, lista, n, banco::Lectura::Historia, variadas());
        const double suelo_sin_historia = banco::suelo_uno_por_uno(c, lista, n, banco::Lectura::SinHistoria, variadas());
        banco::imprimir(nombre, qPrintable(QStringLiteral("registrar en inventario %1 compras de 10 renglones una por una").arg(n)),
                        banco::medir_ms([&] {
                            for (int i = 0; i < n; ++i) {
                                const FilaCompraDiaria& f = lista[size_t(i)];
                                registrar_inventario_documento(f.tipo_doc, f.numero, f.codprov, false, f.emision, false, true);
                                if (variadas() && i % 10 == 0) {
                                    Transaccion t(c);
                                    anular_movimientos_documento({f.tipo_doc, f.numero, f.codprov}, QStringLiteral("bench"));
                                    t.confirmar();
                                    registrar_inventario_documento(f.tipo_doc, f.numero, f.codprov, false, f.emision, false, true);
                                }
                            }
                        }));
        // (each document commits on its own; beside it, the same without reading the articles' history
        // and the same rows written in one transaction)
        banco::imprimir_suelo(nombre, suelo_uno);
        banco::imprimir(nombre, "    sin leer sus existencias ni sus entradas", suelo_sin_historia);
        banco::imprimir(nombre, "    el mismo SQL en una sola transacción", suelo_lote);
        huellas(c, nombre);
        // (over a history of a hundred times fewer lines, then of those asked: a document's cost
        // must not grow with it)
        if (historia > 0) {
            const int m = std::min(n, 100);
            banco::uno_por_uno_sobre_dos_historias(c, nombre, lista, m, historia, kDia, "compras", "compras registradas", 10, huellas);
            c.ejecutar(QStringLiteral("DELETE FROM det_mov_inv"));
            c.ejecutar(QStringLiteral("DELETE FROM enc_mov_inv"));
            descartar_saldos_inventario();
        }
    }

    if (variadas()) distribuciones_y_articulos_dispares(c);
    DocumentoCompra d;
    d.e.tipo_doc = d.e.tipo_doca = QStringLiteral("FC");
    d.e.numero = d.e.numeroa = QStringLiteral("F-1");
    d.e.numcontrol = QStringLiteral("1");
    d.e.codprov = QStringLiteral("P001");
    d.e.fecha_emision = d.e.fecha_vence = d.e.fecha_declaracion = kDia;
    for (int i = 0; i < 200; ++i) {
        RenglonCompra r;
        r.codart = codigo_articulo(i);
        r.cantidad = r.cant_alm = 1 + i % 5;
        r.precio = 10 + i;
        r.porc_iva = 16;
        r.id_cod_alm = 1;
        if (variadas()) banco::variar_renglon(r, i);
        d.renglones.push_back(r);
    }
    EntradaTotalesCompra en;
    en.tasa_a_emision = en.tasa_general_declaracion = 16;
    const TotalesCompra t = calcular_totales_compra(d.renglones, {}, en);
    d.e.subtotal = t.subtotal, d.e.tiva = t.iva, d.e.total = t.total;
    OpcionesGuardarCompra op;
    bool guardado = false;
    // (with the statements each one sent, on a server)
    const DocumentoCompra nuevo = d;
    banco::vaciar_registro(c);
    banco::imprimir_sentencias(c, nombre, [&] {
        banco::imprimir(nombre, "guardar una compra de 200 renglones",
                        banco::medir_ms([&] { guardado = guardar_compra(d, op).guardado; }));
    });
    std::optional<DocumentoCompra> leido;
    banco::imprimir_sentencias(c, nombre, [&] {
        banco::imprimir(nombre, "cargar una compra de 200 renglones", banco::medir_ms([&] {
                            leido = cargar_compra(QStringLiteral("FC"), QStringLiteral("F-1"), QStringLiteral("P001"));
                        }));
    });
    if (!guardado || !leido || leido->renglones.size() != 200) std::printf("%-8s la compra de 200 renglones no se guardó\n", nombre);
    op.documento_cargado = true;
    op.status = QStringLiteral("PENDIENTE");
    // (varied: a line dropped, one added and one changed)
    if (variadas() && leido) cambiar_compra_cargada(*leido, op);
    banco::imprimir_sentencias(c, nombre, [&] {
        banco::imprimir(nombre, "guardar de nuevo una compra de 200 renglones",
                        banco::medir_ms([&] { guardar_compra(*leido, op); }));
    });
    huellas_compra(c, nombre);
    banco::imprimir(nombre, "  SQL simple de las mismas filas (guardar de nuevo)",
                    banco::suelo_guardar_de_nuevo(c, QStringLiteral("FC"), QStringLiteral("F-1"), false));
    if (c.es_sqlite())
        banco::imprimir(nombre, "    suelo anterior: los últimos costos en un solo UPDATE",
                        banco::suelo_guardar_de_nuevo(c, QStringLiteral("FC"), QStringLiteral("F-1"), false, true));
    // (the floor of the first save, measured after the rows above)
    banco::imprimir(nombre, "  SQL simple de las mismas filas (guardar la compra)", suelo_guardar_compra(c, nuevo));
    if (c.es_sqlite())
        banco::imprimir(nombre, "    suelo anterior: los últimos costos en un solo UPDATE", suelo_guardar_compra(c, nuevo, true, true));
    banco::imprimir(nombre, "    suelo anterior: sin bloquear la serie ni la fila de auditoría", suelo_guardar_compra(c, nuevo, false, true));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int listados = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    const int registrados = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 2000;
    const int uno_por_uno = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 500;
    const int historia = argc > 4 ? QString::fromLocal8Bit(argv[4]).toInt() : 0;
    banco::InterfazCompras interfaz;
    instalar_interfaz(&interfaz);
    fijar_reloj(QDateTime(kDia, QTime(10, 0)));
    // at ten times fewer purchases first, so a cost that grows faster than the work shows
    for (const int d : {10, 1}) {
        const int l = std::max(1, listados / d), r = std::max(1, registrados / d), u = std::max(0, uno_por_uno / d);
        {
            QTemporaryDir dir;
            Conexion& c = conexion();
            c.abrir_sqlite(dir.filePath(QStringLiteral("compras.db")), true);
            medir(c, "sqlite", l, r, u, d == 1 ? historia : 0);
            c.cerrar();
        }
        banco::en_base_mariadb(conexion(), QStringLiteral("bench_compras_%1").arg(QCoreApplication::applicationPid()),
                               [&] { medir(conexion(), "mariadb", l, r, u, d == 1 ? historia : 0); });
    }
    return 0;
}
