#include "inventory/movimientos.h"
#include "inventory/movimientos_internos.h"

#include "core/db/recordset.h"
#include "core/db/tabla_valores.h"
#include "core/db/unidad_trabajo.h"
#include "core/rutinas/correlativos.h"
#include "core/negocio/consultas.h"
#include "core/negocio/existencias.h"
#include "core/sesion.h"
#include "core/valores.h"
#include "inventory/almacenes.h"
#include "inventory/existencia_fecha.h"
#include "inventory/existencias_a_fecha.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace morvel {

using namespace movimientos_internos;

namespace movimientos_internos {

// not at midnight).
bool lleva_hora(const QVariant& v) {
    if (v.typeId() == QMetaType::QDateTime) {
        const QTime t = v.toDateTime().time();
        return t.isValid() && t != QTime(0, 0);
    }
    if (v.typeId() == QMetaType::QDate || v.isNull()) return false;
    const QString s = v.toString().trimmed();
    return s.size() >= 19 && QStringView(s).mid(11, 8) != u"00:00:00";
}

// An entry read of the article (its movement's date as stored).
void guardar_entrada(FigurasArticulo& a, const QVariant& fecha, int mid_id, int mi_id, double promedio) {
    if (lleva_hora(fecha)) a.entradas_validas = false;
    a.entradas[{a_fecha(fecha), mid_id}] = EntradaConPrecio{mi_id, promedio};
}

// On a server, the entries releer_entradas reads (`condiciones`, after the select list, with %1
// for the condition on the code) of articles all read up to one line id, whose codes the database
// tells apart as their texts, in one statement by that id (the codes in one list), which also
// gives the highest line id; nullopt when they are not such articles, or when a row's code is not
// one of theirs as stored (each is then read by its own part). The rows by article, in the order
// read.
std::optional<std::pair<int, std::vector<std::pair<FigurasArticulo*, std::array<QVariant, 4>>>>> entradas_juntas(
    const std::vector<FigurasArticulo*>& articulos, const QString& condiciones) {
    if (conexion().es_sqlite() || articulos.size() < 2) return std::nullopt;
    QHash<QString, FigurasArticulo*> por_codigo;
    QStringList codigos;
    for (FigurasArticulo* a : articulos) {
        if (a->codigo.isNull() || a->entradas_id != articulos.front()->entradas_id || por_codigo.contains(a->codigo)) return std::nullopt;
        por_codigo.insert(a->codigo, a);
        codigos << a->codigo;
    }
    if (!claves_exactas_en_lista(codigos)) return std::nullopt;
    QVariantList v;
    const QString marcas = marcas_de(codigos, v);
    v << articulos.front()->entradas_id;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT d.mid_cod_art, (SELECT MAX(mid_id) FROM det_mov_inv), ") + condiciones.arg(QStringLiteral("IN (") + marcas + u')'),
             v);
    std::pair<int, std::vector<std::pair<FigurasArticulo*, std::array<QVariant, 4>>>> r{0, {}};
    bool con_filas = false;
    // (columns by position: code, highest line id, then mid_id, mid_precio_prom, mi_fecha, mi_id)
    for (; !rs.eof(); rs.siguiente()) {
        FigurasArticulo* a = por_codigo.value(a_texto(rs.campo(0)));
        if (!a) return std::nullopt;
        if (!con_filas) r.first = a_entero(rs.campo(1));
        con_filas = true;
        r.second.push_back({a, {rs.campo(2), rs.campo(3), rs.campo(4), rs.campo(5)}});
    }
    if (!con_filas) r.first = ultimo_id_linea_movimiento();
    return r;
}

// The entries of the lines the run wrote since the articles' entries were read as stored, read
// as stored in place of those kept of them, for several articles in one statement (each its own
// part, by its lines above the id: the direction compared as a figure, which no index takes).
void releer_entradas(const std::vector<FigurasArticulo*>& articulos) {
    if (articulos.empty()) return;
    for (FigurasArticulo* a : articulos) escribir_movimientos_de(a->codigo);
    const QString una = QStringLiteral("d.mid_id, d.mid_precio_prom, e.mi_fecha, e.mi_id FROM det_mov_inv d INNER JOIN enc_mov_inv e "
                                       "ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov + 0 "
                                       "WHERE d.mid_cod_art %1 AND d.mid_cantidad > 0 AND d.mid_precio > 0 AND d.mid_tipo_mov + 0 > 0 "
                                       "AND e.mi_tipo_mov + 0 = 1 AND d.mid_id > ?");
    const auto juntas = entradas_juntas(articulos, una);
    const int ultimo = juntas ? juntas->first : ultimo_id_linea_movimiento();
    for (FigurasArticulo* a : articulos) {
        for (const ClaveEntrada& k : a->entradas_del_lote) a->entradas.erase(k);
        a->entradas_del_lote.clear();
        a->movimientos_provisionales.clear();
    }
    if (juntas) {
        for (const auto& [a, f] : juntas->second) guardar_entrada(*a, f[2], a_entero(f[0]), a_entero(f[3]), a_doble(f[1]));
        for (FigurasArticulo* a : articulos) {
            a->entradas_id = ultimo;
            a->entradas_por_releer = false;
        }
        return;
    }
    constexpr size_t kPorSentencia = 200;
    for (size_t desde = 0; desde < articulos.size(); desde += kPorSentencia) {
        const size_t n = std::min(articulos.size() - desde, kPorSentencia);
        QVariantList v;
        for (size_t i = desde; i < desde + n; ++i) v << articulos[i]->codigo << articulos[i]->entradas_id;
        Recordset rs;
        rs.abrir(consultas_unidas(una.arg(QStringLiteral("= ?")), qsizetype(n)), v);
        // (columns by position: n, mid_id, mid_precio_prom, mi_fecha, mi_id)
        for (; !rs.eof(); rs.siguiente())
            guardar_entrada(*articulos[desde + size_t(a_entero(rs.campo(0)))], rs.campo(3), a_entero(rs.campo(1)), a_entero(rs.campo(4)),
                            a_doble(rs.campo(2)));
    }
    for (FigurasArticulo* a : articulos) {
        a->entradas_id = ultimo;
        a->entradas_por_releer = false;
    }
}

// Every priced entry of the article, read once.
void leer_entradas(FigurasArticulo& a) {
    if (a.entradas_por_releer) releer_entradas({&a});
    if (a.entradas_leidas) return;
    a.entradas_leidas = true;
    escribir_movimientos_de(a.codigo);
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT d.mid_id, d.mid_precio_prom, e.mi_fecha, e.mi_id FROM det_mov_inv d INNER JOIN enc_mov_inv e "
                            "ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov + 0 "
                            "WHERE d.mid_cod_art = ? AND d.mid_cantidad > 0 AND d.mid_precio > 0 AND d.mid_tipo_mov > 0 "
                            "AND e.mi_tipo_mov + 0 = 1"),
             {a.codigo});
    for (; !rs.eof(); rs.siguiente())
        guardar_entrada(a, rs.campo(QStringLiteral("mi_fecha")), rs.entero(QStringLiteral("mid_id")), rs.entero(QStringLiteral("mi_id")),
                        rs.doble(QStringLiteral("mid_precio_prom")));
}

// The stored average of the latest priced entry on or before the day, leaving movement mi_id
// out; nullopt when that is not known here (the lookup is then asked).
std::optional<double> ultima_entrada(FigurasArticulo& a, const QDate& dia, int mi_id) {
    leer_entradas(a);
    if (!a.entradas_validas) return std::nullopt;
    if (a.entradas_dia.isValid() && dia != a.entradas_dia) return std::nullopt;
    auto it = a.entradas.lower_bound(ClaveEntrada{dia.addDays(1), std::numeric_limits<int>::min()});
    while (it != a.entradas.begin()) {
        --it;
        if (it->second.mi_id == mi_id) {
            // (a list of the latest entry alone does not hold the one before it)
            if (a.entradas_dia.isValid()) return std::nullopt;
            continue;
        }
        // Without a stored average the cost is rebuilt from the lines, as the lookup does.
        if (it->second.precio_prom == 0) return std::nullopt;
        return it->second.precio_prom;
    }
    return std::nullopt;
}

// A line of the article with a price written (or a line rewritten).
void escrita_con_precio(const QString& codigo) {
    FigurasLote& f = figuras_lote();
    f.con_precio_por_clave.insert(codigo_plegado(codigo), ++f.escritas_con_precio);
}

// Whether the day the database held no priced line adding stock of the article, when last read
// (FigurasArticulo::sin_precio_dia), is `dia` and still holds: no line of the article with a price
// written since.
bool sin_precio_vigente(const FigurasArticulo& a, const QDate& dia) {
    if (!dia.isValid() || a.sin_precio_dia != dia) return false;
    const FigurasLote& f = figuras_lote();
    const auto i = f.con_precio_por_clave.constFind(codigo_plegado(a.codigo));
    return i == f.con_precio_por_clave.cend() || *i <= a.sin_precio_escritas;
}

// True when the cost lookup of the article on the day, leaving movement mi_id out, gives its
// `precio` argument: no priced entry on or before the day is known (step 1 finds none) and the
// database held no priced line adding stock on the day when last read, no line of the article
// with a price having been written since (step 2 finds none).
bool sin_costo_que_reconstruir(FigurasArticulo& a, const QDate& dia) {
    if (!sin_precio_vigente(a, dia)) return false;
    leer_entradas(a);
    if (!a.entradas_validas) return false;
    if (a.entradas_dia.isValid() && dia != a.entradas_dia) return false;
    // (any entry on or before the day, even of the movement left out, sends the cost to the lookup)
    return a.entradas.lower_bound(ClaveEntrada{dia.addDays(1), std::numeric_limits<int>::min()}) == a.entradas.begin();
}

bool antes_al_sumar(const FigurasArticulo::Termino& a, const FigurasArticulo::Termino& b);

// A line just written, brought into the figures kept: its stock at every date kept on or after
// its day, its counted line among those kept (`termino`, as the stock reads it), and, when it is
// a priced entry, the list of entries.
void sumar_al_lote(FigurasArticulo* a, const QDate& dia, double cantidad_con_signo, bool cuenta, bool entrada, int mid_id, int mi_id,
                   double promedio, const std::optional<FigurasArticulo::Termino>& termino) {
    if (!a) return;
    if (cuenta && a->terminos) {
        if (!dia.isValid() || !termino) {
            a->terminos.reset();
        } else {
            // (in its place among the day's lines when they are in order)
            FigurasArticulo::DiaTerminos& d = (*a->terminos)[dia];
            if (d.ordenado)
                d.lineas.insert(std::upper_bound(d.lineas.begin(), d.lineas.end(), *termino, antes_al_sumar), *termino);
            else
                d.lineas.push_back(*termino);
            d.sumado = false;
        }
    }
    if (cuenta) {
        a->sumado_en_el_lote = true;
        for (auto it = a->existencias.lower_bound(dia); it != a->existencias.end(); ++it) it->second += cantidad_con_signo;
        if (a->diario_hasta.isValid() && dia <= a->diario_hasta) {
            a->diario[dia] += cantidad_con_signo;
            a->dias_cambiados.insert(dia);
        }
        if (a->dias_guardados) {
            if (!dia.isValid()) a->dias_guardados.reset();
            else a->dias_por_releer.insert(dia);
        }
    }
    if (entrada) a->entrada_del_lote = true;
    if (entrada && a->entradas_leidas) {
        a->entradas[{dia, mid_id}] = EntradaConPrecio{mi_id, promedio};
        if (a->entradas_id > 0) a->entradas_del_lote.push_back({dia, mid_id});
        if (mid_id > std::numeric_limits<int>::max() / 2) a->movimientos_provisionales.insert(mi_id);
    }
}

// The days of articles set aside (FigurasArticulo::dias_guardados), up to `hasta`, with those
// changed since and those from the earlier of the two last days on summed again by the database,
// for several articles in one statement: each such article then holds its days as read anew.
// False when a row belongs to none of them as the database compares codes.
bool releer_dias_guardados(const std::vector<FigurasArticulo*>& articulos, const QDate& hasta) {
    const bool mysql = !conexion().es_sqlite();
    QHash<QString, FigurasArticulo*> por_clave;
    QHash<FigurasArticulo*, QDate> desde_de;
    QStringList codigos;
    std::set<QDate> dias;
    QDate desde;
    for (FigurasArticulo* a : articulos) {
        if (!a->dias_guardados) continue;
        escribir_movimientos_de(a->codigo);
        por_clave.insert(codigo_plegado(a->codigo), a);
        codigos << a->codigo;
        // (a day at either end is read again: the later days, if any, with it)
        const QDate d = std::min(a->guardados_hasta, hasta).addDays(-1);
        desde_de.insert(a, d);
        desde = desde.isValid() ? std::min(desde, d) : d;
        for (const QDate& dia : a->dias_por_releer)
            if (dia < d) dias.insert(dia);
    }
    if (por_clave.isEmpty()) return true;
    const std::vector<ExistenciaDiaArticulo> filas =
        existencias_totales_por_dia_articulos_en_dias(codigos, hasta, QList<QDate>(dias.cbegin(), dias.cend()), desde);
    std::vector<std::pair<FigurasArticulo*, const ExistenciaDiaArticulo*>> de;
    QSet<FigurasArticulo*> sin_dias;
    for (const ExistenciaDiaArticulo& fila : filas) {
        FigurasArticulo* a = por_clave.value(codigo_plegado(fila.codigo));
        if (!a || clave_codigo_existencia(a->codigo) != clave_codigo_existencia(fila.codigo)) return false;
        // (days whose sums depend on the order of addition: the stock is asked date by date)
        if (!fila.dia.isValid() || !fila.exacta) sin_dias.insert(a);
        else if (fila.dia >= desde_de.value(a) || a->dias_por_releer.count(fila.dia)) de.emplace_back(a, &fila);
    }
    for (FigurasArticulo* a : std::as_const(por_clave)) {
        std::map<QDate, double>& guardados = *a->dias_guardados;
        for (const QDate& d : a->dias_por_releer) guardados.erase(d);
        guardados.erase(guardados.lower_bound(desde_de.value(a)), guardados.end());
    }
    // (as the whole read adds a day's rows: from 0, in the order read)
    for (const auto& [a, fila] : de) (*a->dias_guardados)[fila->dia] += fila->cantidad;
    for (FigurasArticulo* a : std::as_const(por_clave)) {
        a->diario_leido = true;
        if (sin_dias.contains(a)) {
            a->diario.clear();
            a->diario_hasta = QDate();
        } else {
            a->diario = std::move(*a->dias_guardados);
            a->diario_hasta = hasta;
        }
        a->dias_guardados.reset();
        a->dias_por_releer.clear();
        a->dias_cambiados.clear();
    }
    return true;
}

// How SQLite orders two stored values: Null, then numbers by value, then texts, then the rest.
int comparar_como_sqlite(const QVariant& a, const QVariant& b) {
    const auto clase = [](const QVariant& v) {
        if (v.isNull()) return 0;
        switch (v.typeId()) {
            case QMetaType::QString: return 2;
            case QMetaType::QByteArray: return 3;
            default: return 1;
        }
    };
    const int ca = clase(a), cb = clase(b);
    if (ca != cb) return ca < cb ? -1 : 1;
    if (ca == 0) return 0;
    if (ca == 2) return a.toString().compare(b.toString());
    if (ca == 3) return a.toByteArray().compare(b.toByteArray());
    if (a.typeId() != QMetaType::Double && b.typeId() != QMetaType::Double) {
        const qlonglong x = a.toLongLong(), y = b.toLongLong();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    const double x = a.toDouble(), y = b.toDouble();
    return x < y ? -1 : (x > y ? 1 : 0);
}

// A counted line before another in the order in which the stock by day adds an article's lines
// on SQLite: that of its index of lines by article (direction, movement, warehouse, location,
// quantity, price, average), then line id.
bool antes_al_sumar(const FigurasArticulo::Termino& a, const FigurasArticulo::Termino& b) {
    if (a.movimiento[2] != b.movimiento[2]) return a.movimiento[2] < b.movimiento[2];
    if (a.movimiento[0] != b.movimiento[0]) return a.movimiento[0] < b.movimiento[0];
    if (a.movimiento[1] != b.movimiento[1]) return a.movimiento[1] < b.movimiento[1];
    for (size_t i = 0; i < a.orden.size(); ++i)
        if (const int c = comparar_como_sqlite(a.orden[i], b.orden[i]); c != 0) return c < 0;
    return a.mid_id < b.mid_id;
}

FigurasArticulo::Termino termino_de(const LineaContadaArticulo& l) {
    return {l.mid_id, l.movimiento, {l.ubicacion, l.cantidad_guardada, l.precio, l.promedio}, l.cantidad};
}

// What the stock by day adds on a day of these lines, in its order.
double suma_del_dia(FigurasArticulo::DiaTerminos& d) {
    if (!d.ordenado) std::sort(d.lineas.begin(), d.lineas.end(), antes_al_sumar);
    if (!d.sumado) {
        double q = 0;
        for (const FigurasArticulo::Termino& t : d.lineas) q += t.cantidad;
        d.suma = q;
    }
    d.ordenado = d.sumado = true;
    return d.suma;
}

// The articles' stock by day up to `hasta` summed from their counted lines kept (those the run
// wrote among them), as the database sums them (each day's lines in its order).
void dias_de_terminos(const std::vector<FigurasArticulo*>& articulos, const QDate& hasta) {
    for (FigurasArticulo* a : articulos) {
        a->diario.clear();
        for (auto& [dia, d] : *a->terminos) {
            if (dia > hasta) break;
            a->diario[dia] = suma_del_dia(d);
        }
        a->diario_hasta = hasta;
        a->diario_leido = true;
    }
}

}  // namespace movimientos_internos

}  // namespace morvel
