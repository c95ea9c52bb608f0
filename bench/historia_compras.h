// Purchase documents (purchases, receiving notes) posted in stock one at a time, each in a unit
// of work of its own, and the raw floor of the same: on empty stock, over the history read line by
// line, and over a company's history whose months are balanced; shared by the benchmarks that post
// them.
#pragma once

#include "banco.h"
#include "historia_movimientos.h"
#include "suelo_saldos.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/valores.h"
#include "inventory/existencia_fecha.h"
#include "inventory/inventario_documentos.h"
#include "inventory/saldos_inventario.h"
#include "purchases/compras_diarias.h"

#include <QDate>
#include <QHash>
#include <QStringList>
#include <QVariantList>

#include <algorithm>
#include <functional>
#include <vector>

namespace morvel::banco {

// The raw floor of registering the first `n` purchases of the list one at a time, each in a
// transaction of its own that commits, as posting them one by one does: its lines read, with
// `historia` its articles' stock at its date and today and their latest priced entry on or before
// its date read (two grouped SELECTs over the articles' lines, by the index on the article; on
// SQLite one article a statement, and only by the first purchase of the article: the program
// hands its figures on to the next document), its movement header and its lines written (the lines in one
// statement), its articles' stock and cost stored (on MariaDB in one statement); with odd data
// every tenth purchase's movement annulled and the purchase posted again, as the program is
// asked to (`variadas`). The rows written are deleted afterwards. Over a history whose months are balanced
// (`Lectura::Saldos`) each purchase reads instead the months built, its articles'
// balances of the months before the cut with their lines since and the latest priced entry among
// them, in one statement, as the program reads them (on SQLite those of its articles not read for
// a purchase of the same day before, as the program hands them on); only the purchases' rows are deleted after.
enum class Lectura { SinHistoria, Historia, Saldos };
inline double suelo_uno_por_uno(Conexion& c, const std::vector<FilaCompraDiaria>& lista, int n, Lectura lectura, bool variadas = false) {
    const bool historia = lectura == Lectura::Historia;
    const QString join = lineas_de_articulos();
    const QString existencias_sql = QStringLiteral("SELECT d.mid_cod_art, SUM(CASE WHEN e.mi_fecha <= ? THEN e.mi_tipo_mov * d.mid_cantidad END), "
                                                   "SUM(CASE WHEN e.mi_fecha <= ? THEN e.mi_tipo_mov * d.mid_cantidad END)") +
                                    join + QStringLiteral("e.mi_confirmado = -1 AND e.mi_fecha <= ? GROUP BY d.mid_cod_art");
    const QString entradas_sql = QStringLiteral("SELECT x.mid_cod_art, x.mid_precio_prom FROM (SELECT d.mid_cod_art, d.mid_precio_prom, "
                                                "ROW_NUMBER() OVER (PARTITION BY d.mid_cod_art ORDER BY e.mi_fecha DESC, d.mid_id DESC) AS n") +
                                 join + QStringLiteral("d.mid_cantidad > 0 AND d.mid_precio > 0 AND e.mi_tipo_mov = 1 AND e.mi_fecha <= ?) x WHERE x.n = 1");
    const QDate dia = hoy();
    // (without the history, the stock is summed from the lines written, from empty stock)
    QHash<QString, double> sumadas;
    // (SQLite: the program hands what it read of an article to the next document posted when
    // nothing else wrote meanwhile, so an article's history is read once, by the first purchase
    // that has it; its stock and cost then go on from the lines written)
    QHash<QString, double> llevadas, costos_llevados;
    QHash<QString, QDate> dia_llevado;
    // (the purchase `i` of the list posted as the movement `id`; gives the lines written)
    const auto registrar = [&](int i, int id) {
        const FilaCompraDiaria& f = lista[size_t(i)];
        Transaccion t(c);
        struct Linea {
            QString codart, desc;
            double cantidad, precio;
        };
        std::vector<Linea> lineas;
        {
            Recordset rs;
            rs.abrir(c, QStringLiteral("SELECT r.codart, r.desc_art, r.cantidad, r.precio FROM rencompra r INNER JOIN articulos a "
                                       "ON a.codigo = r.codart WHERE r.tipo_doc = ? AND r.numero = ? AND r.codprov = ? "
                                       "AND a.tipoart = 'Inventario'"),
                     {f.tipo_doc, f.numero, f.codprov});
            for (; !rs.eof(); rs.siguiente())
                lineas.push_back({rs.texto(QStringLiteral("codart")), rs.texto(QStringLiteral("desc_art")), rs.doble(QStringLiteral("cantidad")),
                                  rs.doble(QStringLiteral("precio"))});
        }
        QStringList marcas;
        QVariantList codigos;
        for (const Linea& l : lineas)
            if (!codigos.contains(l.codart)) {
                marcas << QStringLiteral("?");
                codigos << l.codart;
            }
        QHash<QString, double> existencias = historia ? QHash<QString, double>() : sumadas, costos;
        // (SQLite plans a list of articles through the headers' dates: there each article is
        // read by its own index)
        const auto leer = [&](const QVariantList& de) {
            const QString en = c.es_sqlite() ? QStringLiteral("?") : marcas.join(QStringLiteral(", "));
            Recordset rs, re;
            rs.abrir(c, existencias_sql.arg(en), QVariantList{f.emision, dia} + de + QVariantList{std::max(f.emision, dia)});
            for (; !rs.eof(); rs.siguiente()) existencias.insert(a_texto(rs.campo(0)), a_doble(rs.campo(2)));
            re.abrir(c, entradas_sql.arg(en), de + QVariantList{f.emision});
            for (; !re.eof(); re.siguiente()) costos.insert(a_texto(re.campo(0)), a_doble(re.campo(1)));
        };
        if (historia && !c.es_sqlite() && !codigos.isEmpty()) leer(codigos);
        if (historia && c.es_sqlite())
            for (const QVariant& codigo : std::as_const(codigos)) {
                const QString k = codigo.toString();
                if (const auto i = llevadas.constFind(k); i != llevadas.cend()) {
                    existencias.insert(k, *i);
                    if (const auto j = costos_llevados.constFind(k); j != costos_llevados.cend()) costos.insert(k, *j);
                } else {
                    leer({codigo});
                }
            }
        if (lectura == Lectura::Saldos && !codigos.isEmpty()) {
            // (SQLite: an article read over the balances for a purchase of the same day goes on
            // from what the document before left, as the program hands it on)
            QStringList por_leer;
            QVariantList codigos_por_leer;
            for (const QVariant& codigo : std::as_const(codigos)) {
                const QString k = codigo.toString();
                if (c.es_sqlite() && dia_llevado.value(k) == f.emision) {
                    existencias.insert(k, llevadas.value(k));
                    if (const auto j = costos_llevados.constFind(k); j != costos_llevados.cend()) costos.insert(k, *j);
                } else {
                    por_leer << QStringLiteral("?");
                    codigos_por_leer << codigo;
                }
            }
            if (!codigos_por_leer.isEmpty()) leer_sobre_saldos(c, f.emision, dia, por_leer, codigos_por_leer, existencias, costos);
        }
        c.ejecutar(QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_cod_prov, mi_tipo_doc, "
                                  "mi_nro_fc, mi_comentario, mi_confirmado, mi_clas, mi_mov) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {id, 1, 1, f.emision, f.codprov, f.tipo_doc, f.numero, QStringLiteral("Proceso Registrado desde compras"), -1, 2, 1});
        {
            Lote d(c, QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_cod_art, mid_desc_art, mid_cantidad, "
                                            "mid_precio, mid_id_ubicacion, mid_precio_prom, mid_tipo_mov) VALUES "),
                          9);
            for (const Linea& l : lineas) {
                d.agregar({id, 1, l.codart, l.desc, l.cantidad, l.precio, 1, l.precio, 1});
                if (f.emision <= dia) existencias[l.codart] += l.cantidad;
            }
        }
        if (lectura == Lectura::SinHistoria) sumadas = existencias;
        if (lectura != Lectura::SinHistoria && c.es_sqlite())
            for (const QVariant& codigo : std::as_const(codigos)) {
                const QString k = codigo.toString();
                dia_llevado.insert(k, f.emision);
                llevadas.insert(k, existencias.value(k));
                if (const auto j = costos.constFind(k); j != costos.cend()) costos_llevados.insert(k, *j);
            }
        if (c.es_sqlite()) {
            for (const QVariant& codigo : std::as_const(codigos))
                c.ejecutar(QStringLiteral("UPDATE articulos SET existencia = ?, pro_costo = ? WHERE codigo = ?"),
                           {existencias.value(codigo.toString()), costos.value(codigo.toString(), 10.0), codigo});
        } else if (!codigos.isEmpty()) {
            QString existencia, costo;
            QVariantList ve, vc;
            for (const QVariant& codigo : std::as_const(codigos)) {
                existencia += QStringLiteral(" WHEN ? THEN ?");
                costo += QStringLiteral(" WHEN ? THEN ?");
                ve << codigo << existencias.value(codigo.toString());
                vc << codigo << costos.value(codigo.toString(), 10.0);
            }
            c.ejecutar(QStringLiteral("UPDATE articulos SET existencia = CASE codigo%1 END, pro_costo = CASE codigo%2 END WHERE codigo IN (%3)")
                           .arg(existencia, costo, marcas.join(QStringLiteral(", "))),
                       ve + vc + codigos);
        }
        t.confirmar();
        return int(lineas.size());
    };
    const int hasta = std::min<int>(n, int(lista.size()));
    long long de_mas = 0;
    QVariant secuencia;
    if (lectura == Lectura::Saldos && c.es_sqlite()) {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = 'det_mov_inv'"));
        if (!rs.eof()) secuencia = rs.campo(0);
    }
    const double ms = medir_ms([&] {
        for (int i = 0; i < hasta; ++i) {
            registrar(i, 900000 + i);
            // (with odd data the program annuls every tenth purchase's movement, in a unit of
            // work of its own, and posts the purchase again: so does the floor)
            if (variadas && i % 10 == 0 && lectura != Lectura::Saldos) {
                Transaccion t(c);
                c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_status = 'ANULADO' WHERE mi_id = ?"), {900000 + i});
                t.confirmar();
                de_mas += registrar(i, 900000 + hasta + i);
            }
        }
    });
    if (lectura == Lectura::Saldos) {
        c.ejecutar(QStringLiteral("DELETE FROM det_mov_inv WHERE mid_id_mov >= 900000"));
        c.ejecutar(QStringLiteral("DELETE FROM enc_mov_inv WHERE mi_id >= 900000"));
        // (SQLite: the line numbers the floor took given back, so the program's lines that follow
        // take the numbers they take without it)
        if (secuencia.isValid()) c.ejecutar(QStringLiteral("UPDATE sqlite_sequence SET seq = ? WHERE name = 'det_mov_inv'"), {secuencia});
    } else {
        c.ejecutar(QStringLiteral("DELETE FROM det_mov_inv"));
        c.ejecutar(QStringLiteral("DELETE FROM enc_mov_inv"));
    }
    // (the table keeps the ids the lines posted again took: given back, the program's lines that
    // follow take the ids they took without them)
    if (de_mas > 0 && c.es_sqlite()) {
        c.ejecutar(QStringLiteral("UPDATE sqlite_sequence SET seq = seq - ? WHERE name = 'det_mov_inv'"), {de_mas});
    } else if (de_mas > 0) {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT AUTO_INCREMENT FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE() "
                                   "AND TABLE_NAME = 'det_mov_inv'"));
        const qint64 siguiente = rs.eof() ? 0 : rs.campo(0).toLongLong();
        rs.cerrar();
        if (siguiente > de_mas)
            c.ejecutar(QStringLiteral("ALTER TABLE det_mov_inv AUTO_INCREMENT = %1").arg(siguiente - de_mas));
    }
    return ms;
}

// The first `n` documents of the list (`que`: what they are, for the figure's name) posted one by
// one, each committed, at `dia` over a history of `lineas` movement lines of the first `articulos`
// articles, whose months the load's lines keep balanced as they are written, beside a stock query
// before the load, the first ones after it and the floor (programa_y_suelo: with MORVEL_BENCH_REPETIR=N the medians of N turns, the
// program's movements taken away between turns); `huellas` prints the md5 of the rows written
// (MORVEL_BENCH_HUELLA=1). Gives the program's time and the floor's.
inline std::pair<double, double> uno_por_uno_con_historia(Conexion& c, const char* nombre, const std::vector<FilaCompraDiaria>& lista, int n, int lineas,
                                     const QDate& dia, const char* que, int articulos,
                                     const std::function<void(Conexion&, const char*)>& huellas) {
    preguntar_antes_de_cargar_historia(c, nombre, dia, articulos);
    cargar_historia(c, lineas, dia, articulos);
    refrescar_estadisticas(c, {"enc_mov_inv", "det_mov_inv"});
    // (the load's lines keep their months' balances as they are written: the first ask builds no
    // month)
    imprimir_primeras_tras_la_carga(nombre, qPrintable(QStringLiteral("existencia a fecha tras cargar %1 renglones").arg(lineas)),
                                    [&](int i) { existencia_articulo_a_fecha(codigo_articulo(i % articulos), dia); });
    // (with turns, the program's movements taken away before it posts the same documents again)
    int tope = 0;
    {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT COALESCE(MAX(mi_id), 0) FROM enc_mov_inv"));
        tope = rs.eof() ? 0 : a_entero(rs.campo(0));
    }
    const auto [ms, suelo] = programa_y_suelo(
        c,
        [&](int) {
            return medir_ms([&] {
                for (int i = 0; i < n; ++i) {
                    const FilaCompraDiaria& f = lista[size_t(i)];
                    registrar_inventario_documento(f.tipo_doc, f.numero, f.codprov, false, f.emision, false, true);
                }
            });
        },
        [&] { return suelo_uno_por_uno(c, lista, n, Lectura::Saldos); },
        [&] {
            c.ejecutar(QStringLiteral("DELETE FROM det_mov_inv WHERE mid_id_mov > ?"), {tope});
            c.ejecutar(QStringLiteral("DELETE FROM enc_mov_inv WHERE mi_id > ?"), {tope});
        });
    imprimir(nombre, qPrintable(QStringLiteral("registrar %1 %2 una por una sobre %3 renglones").arg(n).arg(QLatin1String(que)).arg(lineas)), ms);
    imprimir_suelo(nombre, suelo);
    huellas(c, nombre);
    return {ms, suelo};
}

// uno_por_uno_con_historia over a hundred times fewer lines than `historia` (10 at least), then over
// `historia`, side by side with the growth (`registrados`: what the documents are once posted, for
// the figure's name).
inline void uno_por_uno_sobre_dos_historias(Conexion& c, const char* nombre, const std::vector<FilaCompraDiaria>& lista, int n, int historia,
                                            const QDate& dia, const char* que, const char* registrados, int articulos,
                                            const std::function<void(Conexion&, const char*)>& huellas) {
    const int menor = std::max(10, historia / 100);
    const auto antes = uno_por_uno_con_historia(c, nombre, lista, n, menor, dia, que, articulos, huellas);
    const auto despues = uno_por_uno_con_historia(c, nombre, lista, n, historia, dia, que, articulos, huellas);
    imprimir_crecimiento(nombre, QStringLiteral("%1 %2 una por una").arg(n).arg(QLatin1String(registrados)), menor, historia, antes, despues);
}

}  // namespace morvel::banco
