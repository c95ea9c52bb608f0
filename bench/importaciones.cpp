// Import purchases: saving and reloading an import purchase of 200 lines with customs charges
// spread over them, listing a month of 2,000 import purchases of 20 lines with their stock
// state, posting them to stock in one run and recalculating the run.
//   bench_importaciones [import purchases] [lines each] [history lines]   (default 2000 20 0; with
//   history lines H, at the size asked, the first hundred import purchases of the month are posted
//   one by one again over a history of H/100 lines and then of H, side by side)
//   MORVEL_BENCH_REPETIR=N: over each history the medians of N turns of the program and its floor.
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
//   MORVEL_BENCH_VARIADAS=1 gives a third of the lines fractional quantities, makes every ninth
//   document a credit note, dates the documents' lines out of the list's order and annuls every
//   thirteenth document's movements after posting, and gives two articles of the saved import
//   purchase an account distribution, odd lines (accented and mixed-case codes, an article on several
//   lines, fractional and negative quantities, Null and empty texts) and, saved again, a line
//   dropped, one added and one changed (to compare two builds' rows).
//   MORVEL_BENCH_HUELLA=1 prints md5s of the rows the saves and the postings wrote.
#include "banco.h"
#include "empresa_compras.h"
#include "historia_compras.h"
#include "suelo_registro_compras.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "inventory/lote_documentos.h"
#include "purchases/cargar_compra.h"
#include "purchases/compras_diarias.h"
#include "purchases/guardar_compra.h"
#include "purchases/importacion.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QApplication>
#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QSqlQuery>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace morvel;
using banco::codigo_articulo;

namespace {

const QDate kDia(2025, 3, 10);

bool variadas() { return qEnvironmentVariable("MORVEL_BENCH_VARIADAS") == QLatin1String("1"); }

void preparar(Conexion& c) {
    banco::EmpresaCompras e;
    e.menu = QStringLiteral("03.004");
    e.tipoiva = QStringLiteral("E");
    e.iva = QStringLiteral("('A', '2020-01-01', 16), ('$', '2020-01-01', 35)");
    banco::preparar_empresa_compras(c, e);
}

// `cantidad` import purchases of the month with `lineas` lines each, written directly.
void documentos(Conexion& c, int cantidad, int lineas) {
    Transaccion t(c);
    for (int i = 0; i < cantidad; ++i) {
        const QString numero = QStringLiteral("I-%1").arg(i + 1);
        const QDate dia = kDia.addDays(i % 28 - 9);
        // (varied: a credit note now and then, and issue and line dates apart from the declaration's)
        const QString tipo = variadas() && i % 9 == 4 ? QStringLiteral("DC") : QStringLiteral("FC");
        const QDate emision = variadas() ? dia.addDays((i * 7) % 11 - 5) : dia;
        const QDate linea = variadas() ? emision.addDays(-(i % 4)) : dia;
        c.ejecutar(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, tipo, codcli, fecha_emision, fecha_vence, "
                                  "fecha_declaracion, fecha_islr2, fecha_dec_iva, subtotal, total, tiva, status, tipo_doca, numeroa, "
                                  "dolar) VALUES (?, ?, 'P001', 'J', '1', ?, ?, ?, ?, ?, 100, 100, 0, 'PENDIENTE', ?, ?, 35)"),
                   {tipo, numero, emision, emision, dia, dia, dia, tipo, numero});
        for (int l = 0; l < lineas; ++l)
            c.ejecutar(QStringLiteral("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, desc_art, tipo_iva, cantidad, "
                                      "precio, porc_iva, fecha, id_cod_alm) VALUES (?, ?, 'P001', ?, 'x', 'E', ?, ?, 0, ?, 1)"),
                       {tipo, numero, codigo_articulo(l), variadas() && l % 3 == 0 ? 1 + 0.1 * (i % 9) : 1.0,
                        variadas() ? 10 + 0.37 * (i % 7) : 10.0, linea});
    }
    t.confirmar();
}

// The raw floor of posting the listed import purchases to stock (`solo_descuadrados`: those whose
// posting no longer matches, their old movements annulled first, headers and lines, each table
// in one statement a document type): their figures and stock lines with the columns the posting
// reads, the supplier's address, their articles' movement lines up to the later of the last date
// posted and today (the stock before each line and the entries its cost is taken from, on which
// the stored stock and averages depend: their stock by day as the database sums it and their
// priced entries, as the shared floor reads them; `historia_por_dia` false reads instead their
// lines ungrouped, as the older floor did), one movement header per purchase and one line per
// purchase line written many rows a statement with every column the posting writes, and each
// article's stock and cost stored (on MariaDB in one statement), in one transaction that is then
// rolled back.
double suelo_registro(Conexion& c, const std::vector<FilaCompraDiaria>& lista, bool solo_descuadrados, bool historia_por_dia = true) {
    const QVariant nulo;
    const QString vacio = QStringLiteral("");  // (an empty text, not Null)
    // (SQLite takes 999 values a statement)
    const int por_cabecera = c.es_sqlite() ? 999 / 37 : 200, por_linea = c.es_sqlite() ? 999 / 25 : 200;
    return banco::medir_ms([&] {
        Transaccion t(c);
        QHash<QString, int> movimiento;  // by type and number
        QMap<QString, QVariantList> numeros;  // by type
        const auto clave = [](const QString& tipo, const QString& numero) { return tipo + QLatin1Char('|') + numero; };
        for (const FilaCompraDiaria& f : lista) {
            if (solo_descuadrados ? !f.inventario().contains(QLatin1String("Verificar")) : f.status == QLatin1String("ANULADO")) continue;
            movimiento.insert(clave(f.tipo_doc, f.numero), 900000 + int(movimiento.size()));
            numeros[f.tipo_doc] << f.numero;
        }
        if (numeros.isEmpty()) return;
        const auto en = [](const QVariantList& v) { return QStringLiteral(" IN (") + QStringList(v.size(), QStringLiteral("?")).join(u',') + u')'; };
        if (solo_descuadrados)
            for (auto n = numeros.cbegin(); n != numeros.cend(); ++n) {
                const QVariantList v = QVariantList{n.key()} + n.value();
                c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_cantidad = 0, mid_precio = 0 WHERE mid_id_mov IN (SELECT mi_id FROM "
                                          "enc_mov_inv WHERE mi_cod_prov = 'P001' AND mi_tipo_doc = ? AND COALESCE(mi_status, '') <> "
                                          "'ANULADO' AND mi_nro_fc") + en(n.value()) + u')',
                           v);
                c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_fecha_anul = ?, mi_status = 'ANULADO', mi_motivo = ? WHERE "
                                          "mi_cod_prov = 'P001' AND mi_tipo_doc = ? AND (mi_status IS NULL OR mi_status <> 'ANULADO') AND mi_nro_fc") +
                               en(n.value()),
                           QVariantList{kDia, QStringLiteral("Descuadre al momento de registrar en el inventario")} + v);
            }
        struct Linea {
            QString tipo, numero, codart, desc;
            double cantidad, precio;
            int almacen;
        };
        std::vector<Linea> lineas;
        QStringList articulos;
        for (auto n = numeros.cbegin(); n != numeros.cend(); ++n) {
            Recordset rs;
            rs.abrir(c, QStringLiteral("SELECT r.numero, r.codart, r.desc_art, r.cantidad, r.cant_alm, r.precio, r.total_aduana, r.cod_uni, "
                                       "r.cod_aux, r.id_cc, r.id_ubicacion, r.nro_lote, r.fecha_vcto, r.alerta, r.cod_pre, r.cant_pre, "
                                       "r.cant_prod, r.mid_porc_vta, r.mid_precio_vta, r.id_cod_alm, e.factor, e.fletes, e.subtotal FROM "
                                       "rencompra r INNER JOIN enccompra e ON e.tipo_doc = r.tipo_doc AND e.numero = r.numero AND "
                                       "e.codprov = r.codprov INNER JOIN articulos a ON a.codigo = r.codart WHERE r.tipo_doc = ? AND "
                                       "r.codprov = 'P001' AND a.tipoart = 'Inventario' AND r.numero") + en(n.value()),
                     QVariantList{n.key()} + n.value());
            for (; !rs.eof(); rs.siguiente()) {
                lineas.push_back({n.key(), a_texto(rs.campo(0)), a_texto(rs.campo(1)), a_texto(rs.campo(2)), a_doble(rs.campo(3)),
                                  a_doble(rs.campo(5)), a_entero(rs.campo(19))});
                if (!articulos.contains(lineas.back().codart)) articulos << lineas.back().codart;
            }
        }
        QString direccion = vacio, telefonos = vacio;
        {
            Recordset rs;
            rs.abrir(c, QStringLiteral("SELECT direccion, tel1, tel2 FROM proveedor WHERE codprov = 'P001'"));
            if (!rs.eof()) direccion = vacio + a_texto(rs.campo(0)), telefonos = a_texto(rs.campo(1)) + QStringLiteral(" / ") + a_texto(rs.campo(2));
        }
        QDate hasta = kDia;
        for (const FilaCompraDiaria& f : lista)
            if (movimiento.contains(clave(f.tipo_doc, f.numero))) hasta = std::max(hasta, f.emision);
        if (historia_por_dia) {
            banco::leer_historia_suelo(c, articulos, hasta.addDays(1));
        } else if (!articulos.isEmpty()) {
            QVariantList v(articulos.cbegin(), articulos.cend());
            v << hasta.addDays(1);
            banco::leer_filas(c, QStringLiteral("SELECT d.mid_cod_art, e.mi_fecha, d.mid_cantidad, d.mid_precio, d.mid_precio_prom") +
                                     banco::lineas_de_articulos().arg(QStringList(articulos.size(), QStringLiteral("?")).join(u',')) +
                                     QStringLiteral("e.mi_fecha < ?"),
                              v);
        }
        {
            banco::Lote e(c, banco::insercion_encabezados_movimiento(), 37, por_cabecera);
            for (const FilaCompraDiaria& f : lista)
                if (const auto m = movimiento.constFind(clave(f.tipo_doc, f.numero)); m != movimiento.cend())
                    e.agregar({*m, 1, 1, f.emision, nulo, nulo, nulo, f.codprov, f.tipo_doc, nulo, f.numero,
                               QStringLiteral("Proceso Registrado desde compras"), nulo, nulo, -1, nulo, nulo, 0, 2, 0, 1, nulo, nulo, nulo,
                               direccion, telefonos, nulo, vacio, nulo, 0, 0, vacio, vacio, vacio, vacio, vacio, 0});
        }
        QHash<QString, double> existencias;
        {
            banco::Lote d(c, banco::insercion_lineas_movimiento(), 25, por_linea);
            for (const Linea& l : lineas) {
                d.agregar({movimiento.value(clave(l.tipo, l.numero)), l.almacen, l.codart, l.desc, nulo, std::fabs(l.cantidad), l.precio, 1,
                           l.precio, vacio, nulo, 0, nulo, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0, 0, 0, 0.0, 1, vacio});
                existencias[l.codart] += l.cantidad;
            }
        }
        banco::escribir_existencias_suelo(c, existencias);
    });
}

// The older floor of posting the listed import purchases to stock, which did less than the
// posting needs: the lines of the invoices alone (no credit note), five of their columns, eleven
// of the header's 37 columns and nine of the line's 25 written.
double suelo_registro_anterior(Conexion& c, const std::vector<FilaCompraDiaria>& lista, bool solo_descuadrados) {
    return banco::medir_ms([&] {
        Transaccion t(c);
        QHash<QString, int> movimiento;
        QStringList marcas;
        QVariantList numeros;
        for (const FilaCompraDiaria& f : lista) {
            if (solo_descuadrados && !f.inventario().contains(QLatin1String("Verificar"))) continue;
            movimiento.insert(f.numero, 900000 + int(movimiento.size()));
            marcas << QStringLiteral("?");
            numeros << f.numero;
        }
        if (numeros.isEmpty()) return;
        const QString en = QStringLiteral(" IN (") + marcas.join(u',') + u')';
        if (solo_descuadrados) {
            // (their old movements stay, annulled, with their lines' quantity and price set to 0)
            c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_cantidad = 0, mid_precio = 0 WHERE mid_id_mov IN (SELECT mi_id FROM "
                                      "enc_mov_inv WHERE mi_tipo_doc = 'FC' AND mi_nro_fc") + en + u')',
                       numeros);
            c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_status = 'ANULADO', mi_motivo = 'x', mi_fecha_anul = ? WHERE "
                                      "mi_tipo_doc = 'FC' AND mi_nro_fc") + en,
                       QVariantList{kDia} + numeros);
        }
        struct Linea {
            QString numero, codart, desc;
            double cantidad, precio;
        };
        std::vector<Linea> lineas;
        {
            Recordset rs;
            rs.abrir(c, QStringLiteral("SELECT r.numero, r.codart, r.desc_art, r.cantidad, r.precio FROM rencompra r INNER JOIN articulos a "
                                       "ON a.codigo = r.codart WHERE r.tipo_doc = 'FC' AND r.codprov = 'P001' AND r.numero") + en,
                     numeros);
            for (; !rs.eof(); rs.siguiente())
                lineas.push_back({rs.texto(QStringLiteral("numero")), rs.texto(QStringLiteral("codart")), rs.texto(QStringLiteral("desc_art")),
                                  rs.doble(QStringLiteral("cantidad")), rs.doble(QStringLiteral("precio"))});
        }
        {
            QStringList articulos;
            for (const Linea& l : lineas)
                if (!articulos.contains(l.codart)) articulos << l.codart;
            QDate hasta = kDia;
            for (const FilaCompraDiaria& f : lista)
                if (movimiento.contains(f.numero)) hasta = std::max(hasta, f.emision);
            QVariantList v(articulos.cbegin(), articulos.cend());
            v << hasta.addDays(1);
            if (!articulos.isEmpty())
                banco::leer_filas(c, QStringLiteral("SELECT d.mid_cod_art, e.mi_fecha, d.mid_cantidad, d.mid_precio, d.mid_precio_prom FROM det_mov_inv d "
                                                    "INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm "
                                                    "AND e.mi_tipo_mov = d.mid_tipo_mov WHERE d.mid_cod_art IN (") +
                                         QStringList(articulos.size(), QStringLiteral("?")).join(u',') + QStringLiteral(") AND e.mi_fecha < ?"),
                                     v);
        }
        {
            banco::Lote e(c, QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_cod_prov, mi_tipo_doc, "
                                            "mi_nro_fc, mi_comentario, mi_confirmado, mi_clas, mi_mov) VALUES "),
                          11);
            for (const FilaCompraDiaria& f : lista)
                if (const auto m = movimiento.constFind(f.numero); m != movimiento.cend())
                    e.agregar({*m, 1, 1, f.emision, f.codprov, f.tipo_doc, f.numero, QStringLiteral("Proceso Registrado desde compras"), -1, 2, 1});
        }
        QHash<QString, double> existencias;
        {
            banco::Lote d(c, QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_cod_art, mid_desc_art, mid_cantidad, "
                                            "mid_precio, mid_id_ubicacion, mid_precio_prom, mid_tipo_mov) VALUES "),
                          9);
            for (const Linea& l : lineas) {
                d.agregar({movimiento.value(l.numero), 1, l.codart, l.desc, l.cantidad, l.precio, 1, l.precio, 1});
                existencias[l.codart] += l.cantidad;
            }
        }
        for (auto i = existencias.cbegin(); i != existencias.cend(); ++i)
            c.ejecutar(QStringLiteral("UPDATE articulos SET existencia = ?, pro_costo = ? WHERE codigo = ?"), {i.value(), 10.0, i.key()});
    });
}

// The older floor of the month's list, which did less than the list needs: the import purchases
// with their suppliers' names, in no order, and (`con_movimientos`) every purchase movement line.
void suelo_lista_anterior(Conexion& c, const FiltrosComprasDiarias& f, bool con_movimientos) {
    banco::leer_filas(c, QStringLiteral("SELECT a.tipo_doc, a.numero, a.codprov, a.tipo, a.codcli, b.nombre, a.fecha_emision, a.fecha_vence, "
                                        "a.total, a.status, a.dolar FROM enccompra a INNER JOIN proveedor b ON a.codprov = b.codprov "
                                        "WHERE a.fecha_declaracion >= ? AND a.fecha_declaracion < ?"),
                      {f.desde, f.hasta.addDays(1)});
    if (con_movimientos)
        banco::leer_filas(c, QStringLiteral("SELECT e.mi_nro_fc, d.mid_cod_art, d.mid_cantidad, d.mid_precio FROM enc_mov_inv e "
                                            "INNER JOIN det_mov_inv d ON d.mid_id_mov = e.mi_id AND d.mid_cod_alm = e.mi_cod_alm "
                                            "WHERE e.mi_tipo_doc = 'FC'"));
}

// The raw floor of saving a new import purchase: the rows the program's save wrote for `numero`
// (read back untimed) written again under another number, in one transaction that commits: the
// series row locked, the header, the customs charges and the lines each in one statement, the
// lines' articles' account distributions read in one statement with their values and the copies
// written in one, the articles' last costs as a save writes them (escribir_ultimos_costos_suelo;
// `costos_juntos`: in one UPDATE on SQLite too) and the audit row (`distribuciones` false: without
// the distributions, and the costs in one UPDATE, the older floor). Its rows are deleted afterwards
// (untimed).
double suelo_guardar(Conexion& c, const QString& numero, bool distribuciones = true, bool costos_juntos = false) {
    struct Tabla {
        QString nombre, columna_numero;
        QStringList columnas;
        std::vector<QVariantList> filas;
    };
    Tabla tablas[] = {{QStringLiteral("enccompra"), QStringLiteral("numero"), {}, {}},
                      {QStringLiteral("fac_aduana"), QStringLiteral("fa_numero"), {}, {}},
                      {QStringLiteral("rencompra"), QStringLiteral("numero"), {}, {}},
                      {QStringLiteral("art_cc"), QStringLiteral("numero"), {}, {}}};
    const QString otro = numero + QStringLiteral("-S");
    for (Tabla& t : tablas) {
        if (!distribuciones && t.nombre == QLatin1String("art_cc")) continue;
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(t.nombre, t.columna_numero), {numero});
        for (int k = 0; k < rs.cantidad_campos(); ++k)
            if (rs.nombre_campo(k).compare(QLatin1String("id_renglon"), Qt::CaseInsensitive) != 0) t.columnas << rs.nombre_campo(k);
        for (; !rs.eof(); rs.siguiente()) {
            QVariantList fila;
            for (const QString& col : t.columnas)
                fila << (col.compare(t.columna_numero, Qt::CaseInsensitive) == 0 ? QVariant(otro) : rs.campo(col));
            t.filas.push_back(fila);
        }
    }
    QStringList articulos, distintos;
    QVariantList costos;
    {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT a.codigo, a.ult_costo FROM articulos a INNER JOIN rencompra r ON r.codart = a.codigo "
                                   "WHERE r.numero = ? ORDER BY r.id_renglon"),
                 {numero});
        for (; !rs.eof(); rs.siguiente()) {
            articulos << rs.campo(0).toString();
            costos << rs.campo(0) << rs.campo(1);
            if (!distintos.contains(articulos.back())) distintos << articulos.back();
        }
    }
    banco::vaciar_registro(c);
    const double ms = banco::medir_ms([&] {
        Transaccion tr(c);
        bloquear_fila(c, QStringLiteral("tipo_doc"), QStringLiteral("td_tipo"), QStringLiteral("FC"));
        if (distribuciones)
            banco::leer_filas_suelo(c,
                                    QStringLiteral("SELECT a.cod_art, a.numero, a.fecha, a.cta_cble, a.id_cc, a.porc FROM art_cc a INNER JOIN "
                                                   "plan_cuentas p ON p.codigo = a.cta_cble WHERE a.cod_art IN (%1) ORDER BY a.cod_art, "
                                                   "a.fecha DESC, a.tipo_doc, a.numero")
                                        .arg(QStringList(distintos.size(), QStringLiteral("?")).join(u',')),
                                    QVariantList(distintos.cbegin(), distintos.cend()));
        for (const Tabla& t : tablas) {
            if (t.filas.empty()) continue;
            banco::Lote l(c, QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(t.nombre, t.columnas.join(u',')), int(t.columnas.size()),
                          int(t.filas.size()));
            for (const QVariantList& f : t.filas) l.agregar(f);
        }
        banco::escribir_ultimos_costos_suelo(c, costos, costos_juntos);
        c.ejecutar(QStringLiteral("INSERT INTO trab_auditoria (ta_usuario, ta_maquina, ta_accion, ta_modulo, ta_fecha, ta_hora) "
                                  "VALUES (?, ?, ?, ?, ?, ?)"),
                   {QStringLiteral("ADMIN"), QStringLiteral("127.0.0.1"), QStringLiteral("Registró Importación FC ") + otro,
                    QStringLiteral("Compras"), QDate::currentDate(), QDateTime::currentDateTime()});
        tr.confirmar();
    });
    c.ejecutar(QStringLiteral("DELETE FROM fac_aduana WHERE fa_numero = ?"), {otro});
    c.ejecutar(QStringLiteral("DELETE FROM art_cc WHERE numero = ?"), {otro});
    c.ejecutar(QStringLiteral("DELETE FROM rencompra WHERE numero = ?"), {otro});
    c.ejecutar(QStringLiteral("DELETE FROM enccompra WHERE numero = ?"), {otro});
    c.ejecutar(QStringLiteral("DELETE FROM trab_auditoria WHERE ta_accion = ?"), {QStringLiteral("Registró Importación FC ") + otro});
    return ms;
}

void medir(const char* nombre, int cantidad, int lineas, int historia) {
    Conexion& c = conexion();
    banco::imprimir(nombre, "empresa y artículos", banco::medir_ms([&] { preparar(c); }));

    DocumentoCompra d;
    d.e.tipo_doc = d.e.tipo_doca = QStringLiteral("FC");
    d.e.numero = d.e.numeroa = QStringLiteral("IMP-1");
    d.e.numcontrol = QStringLiteral("1");
    d.e.codprov = QStringLiteral("P001");
    d.e.fecha_emision = d.e.fecha_vence = d.e.fecha_declaracion = kDia;
    for (int i = 0; i < 200; ++i) {
        RenglonCompra r;
        r.codart = codigo_articulo(i);
        r.cantidad = r.cant_alm = 1 + i % 5;
        r.precio = 10 + i;
        r.tipo_iva = QStringLiteral("E");
        r.id_cod_alm = 1;
        if (variadas()) banco::variar_renglon(r, i);
        d.renglones.push_back(r);
    }
    d.cargos = cargar_cargos_aduana(QString(), QString(), QString());
    for (CargoAduana& g : d.cargos) g.monto = 100, g.del_documento = true;
    EntradaTotalesImportacion en;
    en.tasa_cargos = 16;
    const TotalesImportacion t = calcular_totales_importacion(d.renglones, d.cargos, en);
    d.e.subtotal = t.t.subtotal, d.e.total_excento = t.t.exento, d.e.tiva = t.t.iva, d.e.total = t.t.total;
    OpcionesGuardarCompra op;
    op.importacion = true;
    bool guardado = false;
    if (variadas()) {
        // two of the lines' articles with an account distribution to copy (one code stored in small
        // letters, one whose account is not in the chart)
        int id = 5000;
        for (const char* codigo : {"ÁRBOL-ñ", "café", "Mixto-a"})
            c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, precio, tipoiva, id, cod_alm) "
                                      "VALUES (?, ?, 'Inventario', 10, 'E', ?, 1)"),
                       {QString::fromUtf8(codigo), QString(), ++id});
        c.ejecutar(QStringLiteral("INSERT INTO plan_cuentas (codigo, descripcion) VALUES ('6.1.91', 'Gastos de importación')"));
        c.ejecutar(QStringLiteral("INSERT INTO art_cc (tipo_doc, numero, codprov, cod_art, cta_cble, id_cc, porc, fecha) VALUES "
                                  "('FC', 'X-1', 'P001', ?, '6.1.91', 1, 100, ?), ('FC', 'X-1', 'P001', ?, '9.9.99', 1, 100, ?)"),
                   {codigo_articulo(10).toLower(), kDia, codigo_articulo(8), kDia});
    }
    // (the log the load left copied first, as before the floor's save)
    banco::vaciar_registro(c);
    banco::imprimir_sentencias(c, nombre, [&] {
        banco::imprimir(nombre, "guardar una importación de 200 renglones",
                        banco::medir_ms([&] { guardado = guardar_compra(d, op).guardado; }));
    });
    if (guardado) {
        banco::imprimir_suelo(nombre, suelo_guardar(c, QStringLiteral("IMP-1")));
        if (c.es_sqlite())
            banco::imprimir(nombre, "    suelo anterior: los últimos costos en un solo UPDATE",
                            banco::sin_gastar_ids(c, "rencompra", [&] { return suelo_guardar(c, QStringLiteral("IMP-1"), true, true); }));
        banco::imprimir(nombre, "    suelo anterior: sin leer ni copiar las distribuciones",
                        banco::sin_gastar_ids(c, "rencompra", [&] { return suelo_guardar(c, QStringLiteral("IMP-1"), false, true); }));
    }
    std::optional<DocumentoCompra> leido;
    banco::imprimir(nombre, "cargar una importación de 200 renglones", banco::medir_ms([&] {
                        leido = cargar_compra(QStringLiteral("FC"), QStringLiteral("IMP-1"), QStringLiteral("P001"));
                    }));
    if (!guardado || !leido || leido->renglones.size() != 200) std::printf("%-8s la importación de 200 renglones no se guardó\n", nombre);
    op.documento_cargado = true;
    op.status = QStringLiteral("PENDIENTE");
    // (varied: its second line dropped, its first changed, a line added of an article it has)
    if (variadas() && leido) {
        op.renglones_eliminados = {leido->renglones[1].id_renglon};
        leido->renglones.erase(leido->renglones.begin() + 1);
        RenglonCompra& r = leido->renglones.front();
        r.cantidad = r.cant_alm = 2.375;
        r.nro_lote = QVariant();
        r.desc_art = QString::fromUtf8("Cambiado «ñ» 'x'");
        RenglonCompra n = leido->renglones.back();
        n.id_renglon = 0;
        n.cantidad = n.cant_alm = -0.5;
        n.precio = 12.345;
        leido->renglones.push_back(n);
    }
    banco::imprimir_sentencias(c, nombre, [&] {
        banco::imprimir(nombre, "guardar de nuevo una importación de 200 renglones", banco::medir_ms([&] { guardar_compra(*leido, op); }));
    });
    banco::imprimir(nombre, "  SQL simple de las mismas filas (guardar de nuevo)",
                    banco::suelo_guardar_de_nuevo(c, QStringLiteral("FC"), QStringLiteral("IMP-1"), true));
    if (c.es_sqlite())
        banco::imprimir(nombre, "    suelo anterior: los últimos costos en un solo UPDATE",
                        banco::suelo_guardar_de_nuevo(c, QStringLiteral("FC"), QStringLiteral("IMP-1"), true, true));
    banco::imprimir_huellas(c, nombre,
                            {"SELECT * FROM rencompra ORDER BY id_renglon", "SELECT * FROM enccompra ORDER BY tipo_doc, numero",
                             "SELECT fa_td, fa_numero, fa_sa, fa_monto, fa_porc FROM fac_aduana ORDER BY fa_td, fa_numero, fa_sa",
                             "SELECT tipo_doc, numero, codprov, cod_art, cta_cble, id_cc, porc FROM art_cc ORDER BY numero, cod_art, cta_cble",
                             "SELECT codigo, ult_costo FROM articulos ORDER BY codigo"});
    c.ejecutar(QStringLiteral("DELETE FROM fac_aduana"));
    c.ejecutar(QStringLiteral("DELETE FROM rencompra"));
    c.ejecutar(QStringLiteral("DELETE FROM enccompra"));

    banco::imprimir(nombre, qPrintable(QStringLiteral("escribir %1 importaciones de %2 renglones").arg(cantidad).arg(lineas)),
                    banco::medir_ms([&] { documentos(c, cantidad, lineas); }));
    banco::refrescar_estadisticas(c, {"enccompra", "rencompra", "proveedor", "enc_mov_inv", "det_mov_inv"});
    FiltrosComprasDiarias f;
    f.importacion = true;
    f.desde = QDate(2025, 3, 1);
    f.hasta = QDate(2025, 3, 31);
    std::vector<FilaCompraDiaria> lista;
    banco::imprimir(nombre, qPrintable(QStringLiteral("listar el mes (%1 importaciones)").arg(cantidad)),
                    banco::medir_ms([&] { lista = consultar_compras_diarias(f); }));
    banco::volcar_lista_compras(lista, QStringLiteral("%1_%2_lista").arg(QLatin1String(nombre)).arg(cantidad));
    banco::imprimir_suelos_lista_compras(c, nombre, f.desde, f.hasta, true);
    banco::imprimir(nombre, "    sin su orden, sus direcciones ni sus cantidades",
                    banco::medir_ms([&] { suelo_lista_anterior(c, f, false); }));
    const double suelo = banco::sin_gastar_ids(c, "det_mov_inv", [&] { return suelo_registro(c, lista, false); });
    const double suelo_sin_valores =
        banco::suelo_sin_valores_ms([&] { return banco::sin_gastar_ids(c, "det_mov_inv", [&] { return suelo_registro(c, lista, false); }); });
    const double suelo_lineas = banco::sin_gastar_ids(c, "det_mov_inv", [&] { return suelo_registro(c, lista, false, false); });
    const double suelo_anterior = suelo_registro_anterior(c, lista, false);
    int hechos = 0;
    banco::imprimir(nombre, qPrintable(QStringLiteral("Procesar: registrar %1 importaciones").arg(lista.size())),
                    banco::medir_ms([&] { hechos = procesar_compras_lista(lista, 1, std::nullopt); }));
    std::printf("%-8s %d importaciones registradas\n", nombre, hechos);
    banco::imprimir_suelo(nombre, suelo);
    banco::imprimir_suelo_sin_valores(nombre, [&] { return suelo_sin_valores; });
    banco::imprimir(nombre, "    suelo anterior: la historia en líneas, sin sumar por día", suelo_lineas);
    banco::imprimir(nombre, "    suelo anterior: sin las notas de crédito ni todas las columnas", suelo_anterior);
    if (variadas()) {
        Transaccion t(c);
        for (size_t i = 0; i < lista.size(); i += 13)
            anular_movimientos_documento({lista[i].tipo_doc, lista[i].numero, lista[i].codprov}, QStringLiteral("bench"));
        t.confirmar();
    }
    // Every tenth document's posting no longer matches its lines: "Re-Calcular" posts them anew.
    // (varied: whole quantities stay whole and fractional ones fractional)
    c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_cantidad = %1 WHERE mid_id_mov IN (SELECT mi_id FROM enc_mov_inv "
                              "WHERE mi_id % 10 = 0)")
                   .arg(variadas() ? QStringLiteral("mid_cantidad + 1") : QStringLiteral("2")));
    banco::imprimir(nombre, "listar el mes con su estado", banco::medir_ms([&] { lista = consultar_compras_diarias(f); }));
    banco::volcar_lista_compras(lista, QStringLiteral("%1_%2_estado").arg(QLatin1String(nombre)).arg(cantidad));
    banco::imprimir_suelos_lista_compras(c, nombre, f.desde, f.hasta, true);
    banco::imprimir(nombre, "    sin su orden ni sus cifras agrupadas", banco::medir_ms([&] { suelo_lista_anterior(c, f, true); }));
    const double suelo_recalculo = banco::sin_gastar_ids(c, "det_mov_inv", [&] { return suelo_registro(c, lista, true); });
    const double suelo_recalculo_sin_valores =
        banco::suelo_sin_valores_ms([&] { return banco::sin_gastar_ids(c, "det_mov_inv", [&] { return suelo_registro(c, lista, true); }); });
    const double suelo_recalculo_lineas = banco::sin_gastar_ids(c, "det_mov_inv", [&] { return suelo_registro(c, lista, true, false); });
    const double suelo_recalculo_anterior = suelo_registro_anterior(c, lista, true);
    banco::imprimir(nombre, "Re-Calcular los descuadrados",
                    banco::medir_ms([&] { hechos = recalcular_compras_lista(lista); }));
    std::printf("%-8s %d importaciones recalculadas\n", nombre, hechos);
    banco::imprimir_suelo(nombre, suelo_recalculo);
    banco::imprimir_suelo_sin_valores(nombre, [&] { return suelo_recalculo_sin_valores; });
    banco::imprimir(nombre, "    suelo anterior: la historia en líneas, sin sumar por día", suelo_recalculo_lineas);
    banco::imprimir(nombre, "    suelo anterior: sin las notas de crédito ni todas las columnas", suelo_recalculo_anterior);
    banco::imprimir_huellas(c, nombre,
                            {"SELECT mid_id, mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_cantidad, mid_precio, mid_precio_prom, "
                             "mid_id_ubicacion FROM det_mov_inv ORDER BY mid_id",
                             "SELECT mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_status, mi_motivo, mi_fecha_anul, mi_nro_fc, mi_tipo_doc, "
                             "mi_cod_prov FROM enc_mov_inv ORDER BY mi_id, mi_cod_alm, mi_tipo_mov",
                             "SELECT codigo, existencia, pro_costo FROM articulos ORDER BY codigo"});
    // The first hundred import purchases of the list posted one by one again, each committed, over
    // a history of a hundred times fewer lines, then of those asked, of the articles they take: an
    // import purchase's cost must not grow with it.
    if (historia > 0) {
        const auto huellas = [](Conexion& c, const char* nombre) {
            banco::imprimir_huellas(c, nombre,
                                    {"SELECT * FROM det_mov_inv ORDER BY mid_id", "SELECT * FROM enc_mov_inv ORDER BY mi_id, mi_cod_alm",
                                     "SELECT codigo, existencia, pro_costo FROM articulos ORDER BY codigo"});
        };
        const int n = std::min(int(lista.size()), 100);
        banco::uno_por_uno_sobre_dos_historias(c, nombre, lista, n, historia, kDia, "importaciones", "importaciones registradas",
                                               std::max(1, lineas), huellas);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int cantidad = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 2000;
    const int lineas = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 20;
    const int historia = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 0;
    banco::InterfazCompras interfaz;
    instalar_interfaz(&interfaz);
    fijar_reloj(QDateTime(kDia, QTime(10, 0)));
    // at ten times fewer import purchases first, so a cost that grows faster than the work shows
    for (const int parte : {10, 1})
        banco::en_cada_base(conexion(), QStringLiteral("importaciones"),
                            [&](const char* nombre) { medir(nombre, std::max(1, cantidad / parte), lineas, parte == 1 ? historia : 0); });
    return 0;
}
