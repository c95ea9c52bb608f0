#include "inventory/existencia_fecha.h"
#include "inventory/existencia_fecha_internos.h"

#include "inventory/saldos_inventario.h"

#include "core/db/conexion.h"
#include "core/db/mantenimiento.h"
#include "core/db/recordset.h"
#include "core/db/tabla_valores.h"
#include "core/negocio/consultas.h"
#include "core/negocio/existencias.h"
#include "core/numeros.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"

#include <algorithm>
#include <functional>

#include <QSet>

namespace morvel {

using namespace existencia_fecha_internos;

const ExistenciaFecha* ExistenciasFecha::buscar(const QString& codigo, int almacen) const {
    const auto i = indice_.constFind(clave_fila(codigo, almacen, por_almacen_, mysql_));
    return i == indice_.cend() ? nullptr : &filas_[static_cast<size_t>(*i)];
}

double ExistenciasFecha::existencia(const QString& codigo, int almacen) const {
    const ExistenciaFecha* e = buscar(codigo, almacen);
    return e ? e->existencia : 0.0;
}

ExistenciaFecha& ExistenciasFecha::fila(const QString& codigo, int almacen) {
    const QString k = clave_fila(codigo, almacen, por_almacen_, mysql_);
    auto i = indice_.constFind(k);
    if (i != indice_.cend()) {
        ExistenciaFecha& e = filas_[static_cast<size_t>(*i)];
        menor_grafia(e.codigo, codigo);
        return e;
    }
    indice_.insert(k, static_cast<qsizetype>(filas_.size()));
    filas_.push_back(ExistenciaFecha{codigo, almacen});
    return filas_.back();
}

void ExistenciasFecha::ordenar() {
    // (each row's key worked out once and compared once; key and warehouse tell every two rows apart)
    std::vector<std::pair<QString, size_t>> orden;
    orden.reserve(filas_.size());
    for (size_t i = 0; i < filas_.size(); ++i) orden.emplace_back(clave_codigo_existencia(filas_[i].codigo), i);
    const auto antes = [&](const std::pair<QString, size_t>& a, const std::pair<QString, size_t>& b) {
        const int c = a.first.compare(b.first);
        return c != 0 ? c < 0 : filas_[a.second].almacen < filas_[b.second].almacen;
    };
    // Rows that came in that order already (a grouped read of one part gives them so) keep their
    // places and the index fila() built for them.
    if (qsizetype(filas_.size()) == indice_.size() && std::is_sorted(orden.cbegin(), orden.cend(), antes)) return;
    std::sort(orden.begin(), orden.end(), antes);
    std::vector<ExistenciaFecha> filas;
    filas.reserve(filas_.size());
    indice_.clear();
    indice_.reserve(qsizetype(filas_.size()));
    for (const auto& [k, i] : orden) {
        const ExistenciaFecha& e = filas_[i];
        indice_.insert(clave_de_clave(k, e.almacen, por_almacen_), static_cast<qsizetype>(filas.size()));
        filas.push_back(std::move(filas_[i]));
    }
    filas_ = std::move(filas);
}

namespace existencia_fecha_internos {

// Whether a server's "code IN (...)" of `codigos` reaches each stored code that shares a key
// (clave_codigo_existencia) with one of them: every character printable ASCII, or of Latin-1
// but for µ, ß and ÿ, whose upper case is not a Latin-1 character of its own. A stored code of
// such a key holds each of its letters in one case or the other, which the column's collation
// compares equal (ß, a letter of its own there, is left out with µ and ÿ: as with the ASCII codes
// of claves_exactas_en_lista). The server may take some of them, or stored codes of other keys, as
// one (its collations fold accents: Á as A, Ñ as N): those come in one of its groups, whose
// stored spellings a read checked exact finds of more than one key.
bool claves_alcanzadas_en_lista(const QStringList& codigos) {
    for (const QString& c : codigos)
        for (const QChar ch : c) {
            const char16_t u = ch.unicode();
            if (u < 0x20 || (u > 0x7e && u < 0xa0) || u > 0xfe || u == 0xb5 || u == 0xdf) return false;
        }
    return true;
}

}  // namespace existencia_fecha_internos

namespace {

// The cover kept for the date's cut on this connection and database (none when there is none).
std::optional<CoberturaSaldos> cobertura_guardada_para(const QDate& fecha) {
    const CoberturaGuardada& g = cobertura_guardada;
    Conexion& c = conexion();
    if (!fecha.isValid() || g.conexion != &c || g.base != c.base_datos()) return std::nullopt;
    const QDate siguiente = fecha.addDays(1);
    if (g.cobertura.corte_pedido != QDate(siguiente.year(), siguiente.month(), 1)) return std::nullopt;
    return g.cobertura;
}

// preparar_saldos_inventario, its cover kept when it gives one.
CoberturaSaldos preparar_y_guardar(const QDate& fecha) {
    cobertura_guardada = CoberturaGuardada{};
    const CoberturaSaldos cob = preparar_saldos_inventario(fecha);
    if (cob.meses > 0) cobertura_guardada = CoberturaGuardada{&conexion(), conexion().base_datos(), cob};
    return cob;
}

// Reads `leer` over the kept cover of `fecha`, checked by its first statement, or over the cover
// prepared again when there is none or it changed.
template <class F>
auto sobre_cobertura(const QDate& fecha, F&& leer) {
    if (const std::optional<CoberturaSaldos> g = cobertura_guardada_para(fecha)) {
        const Comprobacion antes = comprobacion_cobertura;
        comprobacion_cobertura = Comprobacion::Pendiente;
        try {
            auto r = leer(*g);
            comprobacion_cobertura = antes;
            return r;
        } catch (const CoberturaGuardadaCambiada&) {
            comprobacion_cobertura = antes;
        } catch (const ErrorBD&) {
            // (a failure before the cover was confirmed is left to the balances prepared again, whose
            // own failure gives no cover, as it always did; after it, it reaches the caller)
            const bool confirmada = comprobacion_cobertura == Comprobacion::Ninguna;
            comprobacion_cobertura = antes;
            if (confirmada) throw;
        } catch (...) {
            comprobacion_cobertura = antes;
            throw;
        }
    }
    return leer(preparar_y_guardar(fecha));
}

}  // namespace

ExistenciasFecha existencias_a_fecha(const FiltroExistencias& f) {
    return sobre_cobertura(f.fecha, [&](const CoberturaSaldos& cob) { return existencias_sobre_cobertura(f, cob); });
}

std::pair<ExistenciasFecha, ExistenciasFecha> existencias_a_fecha(const FiltroExistencias& a, const FiltroExistencias& b) {
    if (a.fecha != b.fecha) return {existencias_a_fecha(a), existencias_a_fecha(b)};
    // The stock alone of two short lists over the balances (the lines of a document): both read
    // in the statements of one, each as existencias_sobre_cobertura reads it (on SQLite each list
    // one part, its rows in the same order, without the lines before the first month, which
    // the count of months tells there are none of, as on a server).
    const auto en_una_lectura = [](const FiltroExistencias& f) {
        return f.existencia && !f.valor && !f.costo && !f.articulos.isEmpty() && f.articulos.size() <= kArticulosPorLista;
    };
    const bool lite = conexion().es_sqlite();
    const bool juntas = en_una_lectura(a) && en_una_lectura(b);
    return sobre_cobertura(a.fecha, [&](const CoberturaSaldos& cob) {
        if (juntas && cob.meses > 0) {
            olvidar_listas_escritas();
            std::pair<ExistenciasFecha, ExistenciasFecha> r;
            for (ExistenciasFecha* x : {&r.first, &r.second}) x->mysql_ = !lite;
            r.first.por_almacen_ = a.por_almacen;
            r.second.por_almacen_ = b.por_almacen;
            const std::function<ExistenciaFecha&(const QString&, int)> fila_a = [&](const QString& codigo, int almacen) -> ExistenciaFecha& {
                return r.first.fila(codigo, almacen);
            };
            const std::function<ExistenciaFecha&(const QString&, int)> fila_b = [&](const QString& codigo, int almacen) -> ExistenciaFecha& {
                return r.second.fila(codigo, almacen);
            };
            ListaExistencia la{&a, &a.articulos, &fila_a}, lb{&b, &b.articulos, &fila_b};
            const bool encabezados = !lite && corte_fraccionario.vale_para(cob);
            la.por_articulos = lb.por_articulos = !lite && !encabezados;
            la.por_encabezados = lb.por_encabezados = encabezados;
            la.sin_lineas_antes = lb.sin_lineas_antes = lite;
            try {
                sumar_existencias_de_listas({&la, &lb}, &cob);
                // (a list read again, or read the headers' way, whose sums were not all exact)
                if (!lite) corte_fraccionario.recordar(cob, la.exactas && lb.exactas);
            } catch (const SaldosCambiados&) {
                // (as each list alone: a kept cover not confirmed yet is prepared again, else each
                // is read as existencias_sobre_cobertura reads it when a month changed)
                if (comprobacion_cobertura != Comprobacion::Ninguna) throw CoberturaGuardadaCambiada{};
                ExistenciasFecha primera = existencias_sobre_cobertura(a, CoberturaSaldos{});
                return std::pair{std::move(primera), existencias_sobre_cobertura(b, cob)};
            }
            r.first.ordenar();
            r.second.ordenar();
            return r;
        }
        ExistenciasFecha primera = existencias_sobre_cobertura(a, cob);
        return std::pair{std::move(primera), existencias_sobre_cobertura(b, cob)};
    });
}

ExistenciasFecha existencias_de_articulos_a_fecha(const FiltroExistencias& f) { return existencias_de_articulos_a_fecha(f, f); }

ExistenciasFecha existencias_de_articulos_a_fecha(const FiltroExistencias& f, const FiltroExistencias& si_no) {
    if (!f.existencia || f.valor || f.costo || f.articulos.isEmpty() || f.articulos.size() > kArticulosPorLista ||
        cobertura_guardada_para(f.fecha))
        return existencias_a_fecha(si_no);
    // The months built, their triggers not looked up apart: the first statement over them checks
    // them (and that no movement lies before the first month), as over a kept cover. Every one of
    // them built: the read of every list over them, kept for the reads that follow as preparing
    // them would keep them (prepared again when that statement finds them changed). A short list
    // is then read on a server with its lines since the cut the headers' way at once, as a list
    // whose lines were not all whole the last time: one statement whether they are whole or not
    // (through the articles' index, their first read would be read again when they are not), its
    // figures those of the read again; a read that finds them whole sends the next one through the
    // articles' index.
    const CoberturaSaldos cob = saldos_inventario_construidos(f.fecha, false);
    if (cob.sin_movimientos) return existencias_sobre_cobertura(f, cob);
    if (cob.meses > 0) {
        const QDate siguiente = f.fecha.addDays(1);
        if (cob.corte_pedido == QDate(siguiente.year(), siguiente.month(), 1)) {
            cobertura_guardada = CoberturaGuardada{&conexion(), conexion().base_datos(), cob};
            if (!conexion().es_sqlite() && !si_no.articulos.isEmpty() && si_no.articulos.size() <= kArticulosPorLista)
                corte_fraccionario_lista.recordar(cob, false);
            return existencias_a_fecha(si_no);
        }
    }
    // Otherwise the months built (if any) and the lines since, each sum exact, as the stock of a
    // longer list is read in parts; codes whose stored spellings a server could count under the
    // key of another are left to the read over the balances.
    QStringList distintos;
    QSet<QString> pedidos;
    olvidar_listas_escritas();
    ExistenciasFecha r;
    r.mysql_ = !conexion().es_sqlite();
    r.por_almacen_ = f.por_almacen;
    for (const QString& a : f.articulos) {
        const QString k = clave_codigo_existencia(a);
        if (pedidos.contains(k)) continue;
        pedidos.insert(k);
        distintos << a;
    }
    // (SQLite compares codes as their keys do, letters of other alphabets too: distinct keys are
    // distinct codes to it, and a code stored in several letter cases is taken as one; MariaDB
    // reaches every stored code of the keys of claves_alcanzadas_en_lista through their list)
    if (r.mysql_ && !claves_alcanzadas_en_lista(distintos)) return existencias_a_fecha(si_no);
    QSet<QString> con_entrada;
    bool exactas = true;
    // (over some months built, their check in the first statement: when it fails, as when a month
    // changed, the balances are prepared again below)
    const Comprobacion antes = comprobacion_cobertura;
    if (cob.meses > 0) comprobacion_cobertura = Comprobacion::Pendiente;
    try {
        sumar_grupo(f, distintos, cob.meses > 0 ? &cob : nullptr,
                    [&](const QString& codigo, int almacen) -> ExistenciaFecha& { return r.fila(codigo, almacen); }, con_entrada, nullptr,
                    &exactas, &pedidos, true);
    } catch (const SaldosCambiados&) {
        exactas = false;
    } catch (...) {
        comprobacion_cobertura = antes;
        throw;
    }
    comprobacion_cobertura = antes;
    for (size_t i = 0; exactas && i < r.filas_.size(); ++i) exactas = pedidos.contains(clave_codigo_existencia(r.filas_[i].codigo));
    if (!exactas) return existencias_a_fecha(si_no);
    r.ordenar();
    return r;
}

ExistenciasFecha existencias_sobre_cobertura(const FiltroExistencias& f, const CoberturaSaldos& cobertura) {
    olvidar_listas_escritas();
    ExistenciasFecha r;
    r.mysql_ = !conexion().es_sqlite();
    r.por_almacen_ = f.por_almacen;
    // (without any movement no figure has a row: nothing to read)
    if (cobertura.sin_movimientos) return r;
    auto fila = [&](const QString& codigo, int almacen) -> ExistenciaFecha& { return r.fila(codigo, almacen); };
    // A few articles are reached through the articles' index, a bounded number in each statement;
    // a list that needs more than one statement is read as every line once, keeping theirs, but for
    // the stock alone on SQLite, read in parts where every sum is exact (below).
    constexpr qsizetype kTramo = kArticulosPorLista;
    QSet<QString> con_entrada;
    // The articles with a priced entering line on the date itself, in any warehouse (read once),
    // each key (clave_codigo_existencia) with a stored spelling.
    std::optional<QHash<QString, QString>> del_dia;
    const auto entradas_del_dia = [&]() -> const QHash<QString, QString>& {
        if (!del_dia) {
            del_dia.emplace();
            QVariantList v;
            Recordset rs;
            rs.abrir(consulta_entradas_del_dia(f.fecha, v), v);
            for (; !rs.eof(); rs.siguiente()) {
                const QString codigo = rs.texto(QStringLiteral("codigo"));
                del_dia->insert(clave_codigo_existencia(codigo), codigo);
            }
        }
        return *del_dia;
    };
    const auto sumar_lista = [&](const FiltroExistencias& g, const QStringList& articulos, const CoberturaSaldos* cob) {
        for (qsizetype i = 0; i < articulos.size(); i += kTramo) sumar_grupo(g, articulos.mid(i, kTramo), cob, fila, con_entrada);
    };
    // The stock alone of a longer list, on SQLite kTramo articles a statement, each article in one
    // of them, on MariaDB the whole list in one statement (its codes in one list), the
    // lines since the balances' cut reached through the articles' index: taken when every sum is
    // exact (then the figure and spelling of the read of every line) and every code read is one
    // asked (as the database compares codes), else nothing is kept. Codes that a server could take
    // for one another, which could fall in two parts, leave it to the read of every line.
    const auto sumar_por_partes = [&](const CoberturaSaldos* cob) {
        if (f.valor || f.costo || !f.existencia) return false;
        QStringList distintos;
        QSet<QString> vistos, pedidos;
        vistos.reserve(f.articulos.size());
        pedidos.reserve(f.articulos.size());
        for (const QString& a : f.articulos)
            if (!vistos.contains(a)) {
                vistos.insert(a);
                distintos << a;
                pedidos.insert(clave_codigo_existencia(a));
            }
        if (!claves_exactas_en_lista(distintos)) return false;
        bool exactas = true;
        if (r.mysql_)
            sumar_grupo(f, distintos, cob, fila, con_entrada, nullptr, &exactas, &pedidos);
        else
            for (qsizetype i = 0; exactas && i < distintos.size(); i += kTramo)
                sumar_grupo(f, distintos.mid(i, kTramo), cob, fila, con_entrada, nullptr, &exactas);
        for (size_t i = 0; exactas && i < r.filas_.size(); ++i) exactas = pedidos.contains(clave_codigo_existencia(r.filas_[i].codigo));
        if (exactas) return true;
        r.filas_.clear();
        r.indice_.clear();
        return false;
    };
    const auto sumar_todo = [&](const CoberturaSaldos* cob) {
        if (f.articulos.isEmpty() || f.articulos.size() > kTramo) {
            if (!f.articulos.isEmpty() && sumar_por_partes(cob)) return;
            // (the cost alone asks for the day's entries below: read with the costs)
            sumar_grupo(f, {}, cob, fila, con_entrada, nullptr, nullptr, nullptr, false, f.costo && !f.existencia && !del_dia ? &del_dia : nullptr);
            if (!f.articulos.isEmpty()) {
                QSet<QString> pedidos;
                for (const QString& a : f.articulos) pedidos.insert(clave_codigo_existencia(a));
                std::erase_if(r.filas_, [&](const ExistenciaFecha& e) { return !pedidos.contains(clave_codigo_existencia(e.codigo)); });
                r.indice_.clear();
                for (size_t i = 0; i < r.filas_.size(); ++i)
                    r.indice_.insert(clave_fila(r.filas_[i].codigo, r.filas_[i].almacen, f.por_almacen, r.mysql_), static_cast<qsizetype>(i));
            }
        } else {
            sumar_lista(f, f.articulos, cob);
        }
        // The cost without the stock: the cost routine is asked of an article without a priced
        // entry (below) only where the stock would have given it a row and a line of the date
        // brings it in at a price; those few articles get their stock rows here.
        if (f.costo && !f.existencia) {
            QSet<QString> pedidos;
            for (const QString& a : f.articulos) pedidos.insert(clave_codigo_existencia(a));
            QStringList sueltos;
            for (auto i = entradas_del_dia().cbegin(); i != entradas_del_dia().cend(); ++i)
                if (pedidos.isEmpty() || pedidos.contains(i.key())) sueltos << i.value();
            FiltroExistencias g = f;
            g.existencia = true;
            g.valor = g.costo = false;
            sumar_lista(g, sueltos, cob);
            for (ExistenciaFecha& e : r.filas_) e.existencia = 0;
        }
    };
    // Over the monthly balances when they can be used; read from the movements alone when a month of
    // them changed while being read.
    try {
        sumar_todo(cobertura.meses > 0 ? &cobertura : nullptr);
    } catch (const SaldosCambiados&) {
        // (a kept cover not confirmed yet: prepared again, and read again over it)
        if (comprobacion_cobertura != Comprobacion::Ninguna) throw CoberturaGuardadaCambiada{};
        r.filas_.clear();
        r.indice_.clear();
        con_entrada.clear();
        sumar_todo(nullptr);
    }
    // An article whose latest entry carries no average: its cost is rebuilt as the per-article
    // routine does. One without any priced entry up to the date gets that routine's figure for
    // the case without asking it: the price given (0), unless a line of the date itself, in any
    // warehouse, brings it in at a price.
    if (f.costo) {
        for (ExistenciaFecha& e : r.filas_) {
            if (e.costo_promedio != 0) continue;
            if (!con_entrada.contains(clave_fila(e.codigo, e.almacen, f.por_almacen, r.mysql_)) &&
                !entradas_del_dia().contains(clave_codigo_existencia(e.codigo)))
                continue;
            e.costo_promedio = calcular_costo_promedio_anterior(e.codigo, f.fecha, 0, 0, 0, false, e.almacen);
        }
    }
    r.ordenar();
    return r;
}

std::pair<ExistenciasFecha, ExistenciasFecha> existencias_y_valor_a_fechas(const FiltroExistencias& f, const QDate& cierre) {
    olvidar_listas_escritas();
    FiltroExistencias g = f;
    g.fecha = cierre;
    g.existencia = false;
    const auto por_separado = [&] { return std::pair{existencias_a_fecha(f), existencias_a_fecha(g)}; };
    if (!f.existencia || !f.valor || f.costo || !f.articulos.isEmpty()) return por_separado();
    // the balances are made ready once, up to the later date; the earlier date's months are those
    // of them before its own cut
    const CoberturaSaldos despues = preparar_saldos_inventario(cierre);
    const CoberturaSaldos antes = f.fecha <= cierre ? cobertura_anterior(despues, f.fecha) : preparar_saldos_inventario(f.fecha);
    if (antes.meses <= 0 || despues.meses <= 0 || antes.inicio != despues.inicio || despues.corte < antes.corte) return por_separado();
    std::pair<ExistenciasFecha, ExistenciasFecha> r;
    for (ExistenciasFecha* x : {&r.first, &r.second}) {
        x->mysql_ = !conexion().es_sqlite();
        x->por_almacen_ = f.por_almacen;
    }
    const ValorCierre valor_cierre{cierre, &despues, [&](const QString& codigo, int almacen) -> ExistenciaFecha& {
                                       return r.second.fila(codigo, almacen);
                                   }};
    QSet<QString> con_entrada;
    try {
        sumar_grupo(f, {}, &antes, [&](const QString& codigo, int almacen) -> ExistenciaFecha& { return r.first.fila(codigo, almacen); },
                    con_entrada, &valor_cierre);
    } catch (const SaldosCambiados&) {
        // a month changed while it was read: each date as it is asked alone
        return por_separado();
    }
    r.first.ordenar();
    r.second.ordenar();
    return r;
}

double existencia_articulo_a_fecha_corporativo(const QString& base, const QString& mid_cod_art, const QDate& fecha, int mi_cod_alm,
                                               int mid_id_ubicacion, QString& mid_nro_lote, int mi_nro_op, int mi_id,
                                               const QString& columna_cantidad) {
    try {
        if (mid_nro_lote.trimmed().compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0) mid_nro_lote.clear();
        Alcance a;
        a.base = base;
        a.con_almacen = false;
        return sumar_existencia(mid_cod_art, fecha, mi_cod_alm, mid_id_ubicacion, mid_nro_lote, mi_nro_op, mi_id, columna_cantidad, a);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return 0;
    }
}

double costo_promedio_anterior_corporativo(const QString& base, const QString& mid_cod_art, const QDate& fecha,
                                           double existencia_previa, double precio, int mi_id, bool usar_precio_unitario,
                                           int mi_cod_alm) {
    return costo_anterior(base, mid_cod_art, fecha, existencia_previa, precio, mi_id, usar_precio_unitario, mi_cod_alm);
}

double sumar_movimientos_articulo_tipo_corporativo(const QString& base, const QString& mid_cod_art, const QString& condicion,
                                                   int signo, const QVariantList& valores) {
    return sumar_tipo(base, mid_cod_art, condicion, signo, valores);
}

double costo_promedio_articulo_corporativo(const QString& base, const QString& mid_cod_art) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT pro_costo FROM %1 WHERE codigo = ?").arg(tabla_base(base, QStringLiteral("articulos"))), {mid_cod_art});
    return rs.eof() ? 0.0 : a_doble(rs.campo(0));
}

QDate dia_de_movimiento_comparable(const QVariant& fecha) { return dia_comparable(fecha); }

bool cantidad_excede_existencia(double cantidad, double existencia) {
    return redondear(cantidad, 5) > redondear(existencia, 5);
}

namespace {

// The rows of lineas_contadas_de_articulos. `agrupadas` false reads a row per line and its header
// instead of a group per line (SQLite then reads the lines by the covering index of lines by
// article); nullopt then when a line comes twice in a part: it joined more than one header,
// warehouse or location, and its figure is the group's sum.
std::optional<std::vector<LineaContadaArticulo>> leer_lineas_contadas(const QStringList& codigos, const QDate& hasta, int desde,
                                                                     bool agrupadas) {
    std::vector<LineaContadaArticulo> filas;
    // (each article its own part, by its own index, at most 200 to a statement: SQLite takes no
    // more than 500 parts; grouped by line, each line a row of its own figure)
    QVariantList una;
    QVariantList articulo{QString()};
    if (desde > 0) articulo << desde;
    const QString figura = agrupadas ? QStringLiteral("SUM(e.mi_tipo_mov * d.mid_cantidad)") : QStringLiteral("e.mi_tipo_mov * d.mid_cantidad");
    const QString sql = consulta_existencia_agrupada(
        desde > 0 ? QStringLiteral("d.mid_cod_art = ? AND d.mid_id > ?") : QStringLiteral("d.mid_cod_art = ?"), articulo, hasta,
        QStringLiteral("d.mid_cod_art, d.mid_id, d.mid_id_mov, d.mid_cod_alm, d.mid_tipo_mov, e.mi_fecha, ") + figura +
            QStringLiteral(", d.mid_id_ubicacion, d.mid_cantidad, d.mid_precio, d.mid_precio_prom"),
        agrupadas ? QStringLiteral("d.mid_id") : QString(), una);
    QHash<QString, QDate> dias_de_textos;
    constexpr qsizetype kPorSentencia = 200;
    for (qsizetype inicio = 0; inicio < codigos.size(); inicio += kPorSentencia) {
        const QStringList parte = codigos.mid(inicio, kPorSentencia);
        QVariantList v;
        for (const QString& c : parte) {
            QVariantList w = una;
            w[0] = texto_sql(c);
            v += w;
        }
        Recordset rs;
        rs.abrir(consultas_unidas(sql.mid(QStringLiteral("SELECT ").size()), parte.size()), v);
        // (columns by position: n, code, line id, movement's number, warehouse and direction, date,
        // figure, location, quantity, price, average)
        std::vector<std::pair<int, LineaContadaArticulo>> leidas;
        for (; !rs.eof(); rs.siguiente()) {
            const QVariant fecha = rs.campo(6);
            QDate dia;
            if (fecha.typeId() == QMetaType::QString) {
                auto i = dias_de_textos.constFind(fecha.toString());
                if (i == dias_de_textos.cend()) i = dias_de_textos.insert(fecha.toString(), dia_comparable(fecha));
                dia = *i;
            } else {
                dia = dia_comparable(fecha);
            }
            // (+ 0.0 for a line read alone: the figure a group of this one row sums, a zero
            // without its sign)
            const double figura_leida = agrupadas ? a_doble(rs.campo(7)) : a_doble(rs.campo(7)) + 0.0;
            leidas.push_back({a_entero(rs.campo(0)),
                              {a_texto(rs.campo(1)), a_entero(rs.campo(2)), {a_entero(rs.campo(3)), a_entero(rs.campo(4)), a_entero(rs.campo(5))},
                               dia, figura_leida, rs.campo(8), rs.campo(9), rs.campo(10), rs.campo(11)}});
        }
        std::stable_sort(leidas.begin(), leidas.end(), [](const auto& a, const auto& b) {
            return a.first != b.first ? a.first < b.first : a.second.mid_id < b.second.mid_id;
        });
        if (!agrupadas)
            for (size_t i = 1; i < leidas.size(); ++i)
                if (leidas[i].first == leidas[i - 1].first && leidas[i].second.mid_id == leidas[i - 1].second.mid_id) return std::nullopt;
        for (auto& [n, l] : leidas) filas.push_back(std::move(l));
    }
    return filas;
}

}  // namespace

std::vector<LineaContadaArticulo> lineas_contadas_de_articulos(const QStringList& codigos, const QDate& hasta, int desde) {
    return *leer_lineas_contadas(codigos, hasta, desde, true);
}

int ultimo_id_linea_movimiento() {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT MAX(mid_id) FROM det_mov_inv"));
    return rs.eof() ? 0 : a_entero(rs.campo(0));
}

std::vector<ExistenciaDiaArticulo> existencias_totales_por_dia_articulos_en_dias(const QStringList& codigos, const QDate& hasta,
                                                                                 const QList<QDate>& dias, const QDate& desde) {
    std::vector<ExistenciaDiaArticulo> filas;
    if (codigos.isEmpty()) return filas;
    QVariantList valores;
    // (each day as a range of the movement's date, which the headers' index by date takes)
    QString condicion = QStringLiteral("d.mid_cod_art IN (") + marcas_de(codigos, valores) + QStringLiteral(") AND (e.mi_fecha >= ?");
    valores << desde;
    for (const QDate& dia : dias) {
        condicion += QStringLiteral(" OR (e.mi_fecha >= ? AND e.mi_fecha < ?)");
        valores << dia << dia.addDays(1);
    }
    condicion += QLatin1Char(')');
    QVariantList v;
    const QString sql = consulta_existencias_por_dia(condicion, valores, hasta, QStringLiteral("d.mid_cod_art, "), QStringLiteral("d.mid_cod_art, "), v);
    Recordset rs;
    rs.abrir(sql, v);
    for (; !rs.eof(); rs.siguiente())
        filas.push_back({rs.texto(QStringLiteral("mid_cod_art")), dia_comparable(rs.campo(1)), a_doble(rs.campo(2)),
                         a_doble(rs.campo(3)) == 0 && a_doble(rs.campo(4)) < 1e13});
    return filas;
}

std::vector<LineaContadaArticulo> lineas_contadas_de_articulos_sin_agrupar(const QStringList& codigos, const QDate& hasta, int desde) {
    if (conexion().es_sqlite())
        if (std::optional<std::vector<LineaContadaArticulo>> filas = leer_lineas_contadas(codigos, hasta, desde, false)) return std::move(*filas);
    return lineas_contadas_de_articulos(codigos, hasta, desde);
}

}  // namespace morvel
