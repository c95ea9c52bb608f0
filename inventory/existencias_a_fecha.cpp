#include "inventory/existencias_a_fecha.h"
#include "inventory/existencia_fecha_internos.h"

#include "inventory/existencia_fecha.h"
#include "inventory/saldos_inventario.h"

#include "core/db/conexion.h"
#include "core/db/mantenimiento.h"
#include "core/db/recordset.h"
#include "core/db/tabla_valores.h"
#include "core/negocio/consultas.h"
#include "core/negocio/existencias.h"
#include "core/sesion.h"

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

}  // namespace morvel
