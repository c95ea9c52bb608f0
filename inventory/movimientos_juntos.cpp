#include "inventory/movimientos.h"
#include "inventory/movimientos_internos.h"

#include "core/db/columnas.h"
#include "core/db/recordset.h"
#include "core/db/tabla_valores.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/rutinas/correlativos.h"
#include "core/negocio/consultas.h"
#include "core/negocio/existencias.h"
#include "core/numeros.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/valores.h"
#include "inventory/almacenes.h"
#include "inventory/existencia_fecha.h"
#include "inventory/existencias_a_fecha.h"
#include "inventory/existencias_sobre_saldos.h"
#include "inventory/existencia_fecha_internos.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <optional>
#include <utility>

namespace morvel {

using namespace movimientos_internos;

namespace movimientos_internos {

// Adds an article's stock as of `dia` to the sums a batch writes, once.
void sumar_una_vez(std::vector<std::pair<QString, QDate>>& sumas, const QString& codigo, const QDate& dia) {
    if (std::find(sumas.begin(), sumas.end(), std::pair{codigo, dia}) == sumas.end()) sumas.emplace_back(codigo, dia);
}

const QString kColumnasLinea = QStringLiteral(
    "mid_id_mov, mid_cod_alm, mid_cod_art, mid_desc_art, mid_cc, mid_cantidad, mid_precio, mid_id_ubicacion, "
    "mid_precio_prom, mid_nro_lote, mid_fecha_vcto, mid_alerta, mid_cod_pre, mid_cant_pre, mid_producido, mid_porc_vta, "
    "mid_precio_vta, mid_ajuste, mid_existencia, mid_sol, mid_merma, mid_id_obr, mid_porc, mid_tipo_mov");

// A whole quantity small enough that sums of such quantities are exact.
bool entera(double x) { return std::trunc(x) == x && std::fabs(x) < 4.0e15; }

// The columns a saved line is rewritten with, in the order of its values (the line's id after them).
const char* const kColumnasReescritura[] = {
    "mid_id_mov", "mid_cod_alm", "mid_cod_art", "mid_desc_art", "mid_cc", "mid_cantidad", "mid_cant_pre",
    "mid_cod_pre", "mid_precio", "mid_producido", "mid_id_ubicacion", "mid_nro_lote", "mid_fecha_vcto", "mid_alerta",
    "mid_porc_vta", "mid_precio_vta", "mid_id_obr", "mid_ajuste", "mid_existencia", "mid_porc", "mid_merma"};
constexpr int kValoresReescritura = int(std::size(kColumnasReescritura)) + 1;

// The UPDATE of one saved line of the table `detalle`.
QString reescritura(const QString& detalle) {
    QString sql = QStringLiteral("UPDATE ") + detalle + QStringLiteral(" SET ");
    for (size_t i = 0; i < std::size(kColumnasReescritura); ++i) {
        if (i > 0) sql += QStringLiteral(", ");
        sql += QLatin1String(kColumnasReescritura[i]) + QStringLiteral(" = ?");
    }
    return sql + QStringLiteral(" WHERE mid_id = ?");
}

// Whether writing `nuevo` into a column of the rewrite (number `k` of kColumnasReescritura) that
// holds `guardado` would store what it holds. False whenever that is not certain: a text only
// equal to the letter, a number only equal as a double, a date only as a date.
bool guarda_lo_mismo(size_t k, const QVariant& guardado, const QVariant& nuevo) {
    const QLatin1String columna(kColumnasReescritura[k]);
    if (!nuevo.isValid()) return guardado.isNull();
    if (guardado.isNull()) return false;
    if (columna == QLatin1String("mid_cod_art") || columna == QLatin1String("mid_desc_art") || columna == QLatin1String("mid_nro_lote")) {
        if (nuevo.typeId() != QMetaType::QString || guardado.typeId() != QMetaType::QString) return false;
        const QString s = nuevo.toString();
        return !s.isNull() && s == guardado.toString();
    }
    if (columna == QLatin1String("mid_fecha_vcto"))
        return nuevo.typeId() == QMetaType::QDate && guardado.typeId() == QMetaType::QDate && nuevo.toDate().isValid() &&
               nuevo.toDate() == guardado.toDate();
    switch (nuevo.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        break;
    default:
        return false;
    }
    if (nuevo.isNull()) return false;
    bool ok = false;
    const double g = guardado.toDouble(&ok);
    const double n = nuevo.toDouble();
    return ok && std::isfinite(n) && std::fabs(n) < 4.0e15 && g == n;
}

// The columns of the rewrite (numbers in kColumnasReescritura) that tell where a line counts in
// its article's stock and how much: its movement, its article, its quantity and its location.
constexpr size_t kColumnasDeExistencia[] = {0, 1, 2, 5, 10};

// The saved lines of `detalle` by id, each with the columns of the rewrite in their order; read
// locked on a server, as their UPDATE would lock them.
QHash<int, QVariantList> lineas_guardadas(Conexion& c, const QString& detalle, const QVariantList& ids) {
    QString columnas;
    for (const char* col : kColumnasReescritura) columnas += QStringLiteral(", ") + QLatin1String(col);
    QHash<int, QVariantList> guardadas;
    leer_por_partes(c, QStringLiteral("SELECT mid_id") + columnas + QStringLiteral(" FROM ") + detalle +
                           QStringLiteral(" WHERE mid_id IN (%1)") + QLatin1String(c.es_sqlite() ? "" : " FOR UPDATE"),
                    {}, ids, [&](const Recordset& rs) {
                        QVariantList v;
                        for (size_t k = 0; k < std::size(kColumnasReescritura); ++k) v << rs.campo(int(k) + 1);
                        guardadas.insert(a_entero(rs.campo(0)), std::move(v));
                    });
    return guardadas;
}

// What the rewrite of a saved line (`nueva`, the values of reescritura()) changes of it, against
// its stored values (`guardada`, none when the line was not found).
CambioLinea cambio_linea(const QVariantList* guardada, const QVariantList& nueva) {
    CambioLinea r;
    if (!guardada) return r;
    r.linea = false;
    for (size_t k = 0; k < std::size(kColumnasReescritura) && !r.linea; ++k) r.linea = !guarda_lo_mismo(k, (*guardada)[qsizetype(k)], nueva[qsizetype(k)]);
    r.existencia = false;
    for (const size_t k : kColumnasDeExistencia) r.existencia = r.existencia || !guarda_lo_mismo(k, (*guardada)[qsizetype(k)], nueva[qsizetype(k)]);
    if (!guarda_lo_mismo(2, (*guardada)[2], nueva[2])) r.articulo_previo = a_texto((*guardada)[2]);
    return r;
}

// Rewrites saved lines (the values of reescritura() each) on MariaDB, many to a statement: the
// lines joined to a table of their values by id. Each line's values are checked first as its own
// statement checks them, with the same message; an id appears once in a statement, so each line
// ends with the values it was given. Lines that already hold their values are not rewritten
// (cambio_linea): a change of none of their columns is no change of the movement, whose month's
// balance stays as it is. Returns the articles whose stock the rewrite may move, in the order met:
// of each line whose movement, article, quantity or location changes (or whose id is in `suman`),
// the article it leaves and its own.
QStringList escribir_reescritas(Conexion& c, const std::vector<QVariantList>& todas, const QSet<int>& suman,
                                QHash<int, QVariantList>& guardadas_leidas) {
    const QString una = reescritura(QStringLiteral("det_mov_inv"));
    QVariantList ids;
    for (const QVariantList& v : todas) {
        for (const QVariant& x : v)
            if ((x.typeId() == QMetaType::Double || x.typeId() == QMetaType::Float) && !std::isfinite(x.toDouble()))
                throw ErrorBD(QStringLiteral("Un valor numérico no es un número finito"), una);
        if (const QString m = revisar_sentencia(c, una, v); !m.isEmpty()) throw ErrorBD(m, una);
        ids << v.back();
    }
    guardadas_leidas = lineas_guardadas(c, QStringLiteral("det_mov_inv"), ids);
    const QHash<int, QVariantList>& guardadas = guardadas_leidas;
    std::vector<const QVariantList*> filas;
    QStringList mover;
    for (const QVariantList& f : todas) {
        const auto g = guardadas.constFind(a_entero(f.back()));
        const CambioLinea cambio = cambio_linea(g == guardadas.cend() ? nullptr : &*g, f);
        if (cambio.linea) filas.push_back(&f);
        if (!cambio.existencia && !suman.contains(a_entero(f.back()))) continue;
        if (!cambio.articulo_previo.isEmpty() && !mover.contains(cambio.articulo_previo)) mover << cambio.articulo_previo;
        if (const QString codigo = a_texto(f[2]); !mover.contains(codigo)) mover << codigo;
    }
    QString asignaciones;
    QStringList nombres{QStringLiteral("i")};
    for (size_t k = 0; k < std::size(kColumnasReescritura); ++k) {
        if (k > 0) asignaciones += QStringLiteral(", ");
        asignaciones += QStringLiteral("d.%1 = v.c%2").arg(QLatin1String(kColumnasReescritura[k])).arg(k);
        nombres << QStringLiteral("c%1").arg(k);
    }
    constexpr size_t kPorSentencia = 100;
    for (size_t desde = 0; desde < filas.size(); desde += kPorSentencia) {
        const size_t hasta = std::min(filas.size(), desde + kPorSentencia);
        QVariantList v;
        for (size_t i = desde; i < hasta; ++i) {
            // (the id first, then the values)
            const QVariantList& f = *filas[i];
            v << f.back();
            for (int k = 0; k + 1 < kValoresReescritura; ++k) v << f[k];
        }
        c.ejecutar(QStringLiteral("UPDATE det_mov_inv d INNER JOIN (") + tabla_de_valores(nombres, qsizetype(hasta - desde)) +
                       QStringLiteral(") v ON d.mid_id = v.i SET ") + asignaciones,
                   v);
    }
    return mover;
}

// The columns of the rewrite (numbers in kColumnasReescritura) that, left as they are under a
// header that keeps its day and confirmation, leave what the batch keeps of the line's article as
// it is: where and how much the line counts, and its price (a priced entry's place among the
// article's entries). Its quantity (number 5) apart.
constexpr size_t kColumnasDeFiguras[] = {0, 1, 2, 8, 10};

// Brings the figures kept of the articles of saved lines just rewritten together
// (FigurasArticulo::reescritura_pendiente) in line with the rewrite, from the lines' stored values
// (`guardadas`, as escribir_reescritas read them): a line whose header may have changed (`suman`)
// or that changes one of kColumnasDeFiguras lets its article's figures go (read again when next
// needed); one that changes none of them leaves them as they are; one that changes its quantity
// alone, an exit's (never a priced entry), moves them by what it counts now less what it counted,
// read again as the stock counts it (confirmed header, warehouse and location), when every figure
// involved is whole (the sums the database would give, to the last bit). Returns, by code, the
// stock today of those of them whose figures were brought in line and tell it.
QHash<QString, double> llevar_figuras_reescritas(Conexion& c, const std::vector<QVariantList>& reescritas,
                                                 const QHash<int, QVariantList>& guardadas, const QSet<int>& suman) {
    FigurasLote& f = figuras_lote();
    struct Cambio {
        int id = 0;
        double antes = 0;  // the quantity stored before the rewrite
    };
    // by the key of the figures (clave_figuras): the lines that move their quantity; keys whose
    // figures go
    std::map<QString, std::vector<Cambio>> cambios;
    QSet<QString> soltar;
    QList<QString> vistas;
    for (const QVariantList& l : reescritas) {
        const QString codigo = a_texto(l[2]);
        const QString k = clave_figuras(codigo);
        const auto a = k.isNull() ? f.articulos.end() : f.articulos.find(k);
        if (a == f.articulos.end() || !a->second.reescritura_pendiente) continue;
        if (!vistas.contains(k)) vistas << k;
        const int id = a_entero(l.back());
        const auto g = guardadas.constFind(id);
        bool igual = g != guardadas.cend() && a->second.codigo == codigo && !suman.contains(id);
        for (const size_t col : kColumnasDeFiguras) igual = igual && guarda_lo_mismo(col, (*g)[qsizetype(col)], l[qsizetype(col)]);
        if (!igual) {
            soltar.insert(k);
            continue;
        }
        if (guarda_lo_mismo(5, (*g)[5], l[5])) continue;
        bool ok = false;
        const double antes = (*g)[5].toDouble(&ok);
        if (!ok || !entera(antes) || !entera(a_doble(l[5])))
            soltar.insert(k);
        else
            cambios[k].push_back({id, antes});
    }
    // What the lines that moved their quantity count now, read as the stock counts them: a line
    // not counted (or not an exit) lets its article's figures go.
    QVariantList ids;
    for (const auto& [k, lista] : cambios)
        if (!soltar.contains(k))
            for (const Cambio& x : lista) ids << x.id;
    struct Contada {
        QDate dia;
        double ahora = 0, signo = 0;
    };
    QHash<int, Contada> contadas;
    if (!ids.isEmpty()) {
        QVariantList v;
        const QString sql = existencia_fecha_internos::consulta_existencia_agrupada(
            QStringLiteral("d.mid_id IN (%1) AND d.mid_tipo_mov < 0").arg(marcas(ids.size())), ids, kHastaAnulaciones,
            QStringLiteral("d.mid_id, e.mi_fecha, e.mi_tipo_mov * d.mid_cantidad, e.mi_tipo_mov"), QString(), v);
        Recordset rs;
        rs.abrir(sql, v);
        for (; !rs.eof(); rs.siguiente())
            contadas.insert(a_entero(rs.campo(0)),
                            {existencia_fecha_internos::dia_comparable(rs.campo(1)), a_doble(rs.campo(2)), a_doble(rs.campo(3))});
    }
    for (const auto& [k, lista] : cambios) {
        if (soltar.contains(k)) continue;
        FigurasArticulo& a = f.articulos.find(k)->second;
        // (figures set aside, kept line by line or for no date are read again)
        bool exacto = !a.terminos && !a.dias_guardados && a.dias_por_releer.empty() &&
                      (a.existencias.empty() || a.existencias.begin()->first.isValid());
        std::vector<std::pair<QDate, double>> diferencias;
        for (const Cambio& x : lista) {
            const auto n = contadas.constFind(x.id);
            exacto = exacto && n != contadas.cend() && n->dia.isValid() && entera(n->ahora);
            if (!exacto) break;
            const double diferencia = n->ahora - n->signo * x.antes;
            exacto = entera(diferencia);
            if (diferencia != 0) diferencias.emplace_back(n->dia, diferencia);
        }
        // (every figure the differences reach stays whole)
        std::map<QDate, double> existencias = a.existencias, diario = a.diario;
        const bool con_diario = a.diario_leido && a.diario_hasta.isValid();
        for (const auto& [dia, diferencia] : diferencias) {
            if (!exacto) break;
            for (auto e = existencias.lower_bound(dia); e != existencias.end(); ++e) {
                exacto = exacto && entera(e->second) && entera(e->second + diferencia);
                e->second += diferencia;
            }
            if (con_diario && dia <= a.diario_hasta) {
                double& d = diario[dia];
                exacto = exacto && entera(d) && entera(d + diferencia);
                d += diferencia;
            }
        }
        if (!exacto) {
            soltar.insert(k);
            continue;
        }
        if (diferencias.empty()) continue;
        a.existencias = std::move(existencias);
        a.diario = std::move(diario);
        for (const auto& [dia, diferencia] : diferencias)
            if (con_diario && dia <= a.diario_hasta) a.dias_cambiados.insert(dia);
        a.sumado_en_el_lote = true;
    }
    QHash<QString, double> hoy_por_codigo;
    const QDate dia = hoy();
    for (const QString& k : std::as_const(vistas)) {
        const auto i = f.articulos.find(k);
        if (i == f.articulos.end()) continue;
        if (soltar.contains(k)) {
            f.articulos.erase(i);
            continue;
        }
        FigurasArticulo& a = i->second;
        a.reescritura_pendiente = false;
        if (const auto e = a.existencias.find(dia); e != a.existencias.end()) hoy_por_codigo.insert(a.codigo, e->second);
    }
    return hoy_por_codigo;
}

// A stock the run kept, added up line by line, as its five-decimal column holds it on both back
// ends (the server rounds it when storing it; SQLite would keep the residue of the additions).
static double existencia_guardable(const ArticuloPendiente& a) { return como_columna(a.existencia, 5); }

// Writes the stock, and the average where it is given, of each article, 200 to a statement.
void escribir_articulos(Conexion& c, const std::vector<ArticuloPendiente>& articulos) {
    constexpr size_t kArticulosPorSentencia = 200;
    for (size_t desde = 0; desde < articulos.size(); desde += kArticulosPorSentencia) {
        QString costo, existencia, lista;
        QVariantList vc, ve, vl;
        for (size_t i = desde; i < std::min(articulos.size(), desde + kArticulosPorSentencia); ++i) {
            const ArticuloPendiente& a = articulos[i];
            if (a.costo) {
                costo += QStringLiteral(" WHEN ? THEN ?");
                vc << a.codigo << *a.costo;
            }
            existencia += QStringLiteral(" WHEN ? THEN ?");
            ve << a.codigo << existencia_guardable(a);
            lista += lista.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
            vl << a.codigo;
        }
        QString sql = QStringLiteral("UPDATE articulos SET ");
        if (!vc.isEmpty()) sql += QStringLiteral("pro_costo = CASE codigo%1 ELSE pro_costo END, ").arg(costo);
        sql += QStringLiteral("existencia = CASE codigo%1 ELSE existencia END WHERE codigo IN (%2)").arg(existencia, lista);
        c.ejecutar(sql, vc + ve + vl);
    }
}

// Of the articles whose stored stock rewritten lines left to be summed as of today, writes the
// stock existencias_totales_sobre_saldos gives (the figure their own sum would store, read over the
// monthly balances instead of the articles' whole history), and returns the others in their
// order: on SQLite inside the transaction (its writer alone), on MariaDB those the transaction
// locked (bloquear_articulos: the snapshot then holds every line of them).
std::vector<std::pair<QString, QDate>> escribir_sumas_sobre_saldos(Conexion& c, const std::vector<std::pair<QString, QDate>>& sumas) {
    if (sumas.empty() || !c.en_transaccion()) return sumas;
    const QDate dia = hoy();
    QSet<QString> claves;
    QStringList codigos;
    for (const auto& [codigo, d] : sumas) {
        // (an article summed twice, or two codes the database may take for one, keep their order)
        if (!claves_exactas_en_lista({codigo})) return sumas;
        const QString k = clave_codigo_existencia(codigo);
        if (claves.contains(k)) return sumas;
        claves.insert(k);
        if (d == dia && (c.es_sqlite() || articulo_bloqueado(codigo))) codigos << codigo;
    }
    if (codigos.isEmpty()) return sumas;
    const QHash<QString, double> halladas = existencias_totales_sobre_saldos(codigos, dia);
    std::vector<ArticuloPendiente> exactas;
    std::vector<std::pair<QString, QDate>> resto;
    for (const auto& [codigo, d] : sumas) {
        const auto i = codigos.contains(codigo) ? halladas.constFind(clave_codigo_existencia(codigo)) : halladas.cend();
        if (i != halladas.cend())
            exactas.push_back({codigo, *i, std::nullopt});
        else
            resto.emplace_back(codigo, d);
    }
    escribir_articulos(c, exactas);
    return resto;
}

// Of the articles whose stored stock rewritten lines left to be summed (code and day of the sum),
// writes on MariaDB, many to a statement, the stock of those existencias_totales_enteras gives
// (the figure their own sum would store), and returns the others in their order. Few are left to
// their own sums, whose statement costs little.
std::vector<std::pair<QString, QDate>> escribir_sumas_exactas(Conexion& c, const std::vector<std::pair<QString, QDate>>& sumas) {
    constexpr size_t kMinimo = 8;
    if (sumas.size() < kMinimo) return sumas;
    // (an article summed twice, or two codes the database may take for one, keep their order)
    QSet<QString> claves;
    std::vector<QDate> dias;
    for (const auto& [codigo, dia] : sumas) {
        claves.insert(clave_codigo_existencia(codigo));
        if (std::find(dias.begin(), dias.end(), dia) == dias.end()) dias.push_back(dia);
    }
    if (claves.size() != qsizetype(sumas.size())) return sumas;
    QHash<QString, double> halladas;  // by code
    for (const QDate& dia : dias) {
        QStringList codigos;
        for (const auto& [codigo, d] : sumas)
            if (d == dia) codigos << codigo;
        const QHash<QString, double> e = existencias_totales_enteras(codigos, dia);
        for (const QString& codigo : codigos)
            if (const auto i = e.constFind(clave_codigo_existencia(codigo)); i != e.cend()) halladas.insert(codigo, *i);
    }
    std::vector<ArticuloPendiente> exactas;
    std::vector<std::pair<QString, QDate>> resto;
    for (const auto& [codigo, dia] : sumas) {
        if (const auto i = halladas.constFind(codigo); i != halladas.cend())
            exactas.push_back({codigo, *i, std::nullopt});
        else
            resto.emplace_back(codigo, dia);
    }
    escribir_articulos(c, exactas);
    return resto;
}

const QString kColumnasEncabezado = QStringLiteral(
    "mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_id_trab, mi_id_tipo, mi_cod_cliente, mi_cod_prov, mi_tipo_doc, mi_nro_fv, "
    "mi_nro_fc, mi_comentario, mi_id_rel, mi_cod_alm_rel, mi_confirmado, mi_veh, mi_id_ent, mi_prod, mi_clas, mi_nro_op, mi_mov, "
    "mi_dpto, mi_tarea, mi_batch, mi_dir, mi_tel, mi_id_chofer, mi_af, mi_gaf, mi_devolucion, mi_receta, mi_ced_cho, mi_nom_cho, "
    "mi_pla_cho, mi_veh_cho, mi_uuid, mi_der");

// Writes the movement headers waiting, many to a statement in the order given (the rows and
// numbers of writing them one at a time). Nothing waits afterwards, even when it fails.
void escribir_cabeceras_juntas() {
    Pendientes& p = figuras_lote().pendientes;
    if (p.cabeceras.empty()) return;
    const std::vector<QVariantList> cabeceras = std::move(p.cabeceras);
    p.cabeceras.clear();
    Conexion& c = conexion();
    const QString fila = QLatin1Char('(') + marcas(cabeceras.front().size()) + QLatin1Char(')');
    constexpr size_t kPorSentencia = 200;
    const QString inicio = QStringLiteral("INSERT INTO enc_mov_inv (%1) VALUES ").arg(kColumnasEncabezado);
    for (size_t desde = 0; desde < cabeceras.size(); desde += kPorSentencia)
        insertar_filas(c, inicio, fila, cabeceras, desde, std::min(cabeceras.size(), desde + kPorSentencia));
}

void escrita_con_precio(const QString& codigo);

// Writes the waiting lines and then the stock and average each of their articles ends with: the
// same rows, in the same order, and the same final figures as writing them one at a time: many
// lines to a statement and, on MariaDB, the articles' figures in one statement, so that they cost
// few round trips. Nothing waits afterwards, even when it fails. With `articulos_esperan`, for
// something about to read movements alone, the articles' stock and average go on waiting (once
// the rest is written) unless a stock is left to be summed: no one reads them meanwhile, and the
// figures the last lines left them with are those written when they are written.
void escribir_juntos(bool articulos_esperan) {
    Pendientes& p = figuras_lote().pendientes;
    if (p.lineas.empty() && (articulos_esperan || p.articulos.empty()) && p.sumas.empty() && p.reescritas.empty() && p.anulados.empty() &&
        p.cabeceras.empty())
        return;
    articulos_esperan = articulos_esperan && p.sumas.empty();
    // (the headers first: the lines name them)
    if (!p.cabeceras.empty()) {
        try {
            escribir_cabeceras_juntas();
        } catch (...) {
            p.vaciar();
            throw;
        }
    }
    const std::vector<QVariantList> reescritas = std::move(p.reescritas);
    const QSet<int> reescritas_que_suman = std::move(p.reescritas_que_suman);
    const std::vector<QVariantList> lineas = std::move(p.lineas);
    std::vector<ArticuloPendiente> articulos = std::move(p.articulos);
    QHash<QString, size_t> por_articulo = std::move(p.por_articulo);
    std::vector<std::pair<QString, QDate>> sumas = std::move(p.sumas);
    const std::vector<std::array<int, 3>> anulados = std::move(p.anulados);
    p.vaciar();
    Conexion& c = conexion();
    // The annulled movements' lines first, many movements to a statement (each by its key).
    constexpr size_t kAnuladosPorSentencia = 100;
    for (size_t desde = 0; desde < anulados.size(); desde += kAnuladosPorSentencia) {
        QStringList condiciones;
        QVariantList v;
        for (size_t i = desde; i < std::min(anulados.size(), desde + kAnuladosPorSentencia); ++i) {
            condiciones << QStringLiteral("(mid_id_mov = ? AND mid_cod_alm = ? AND mid_tipo_mov = ?)");
            v << anulados[i][0] << anulados[i][1] << anulados[i][2];
        }
        c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_cantidad = 0, mid_precio = 0 WHERE ") + condiciones.join(QStringLiteral(" OR ")), v);
    }
    // (each was written at once before: they come before the lines that waited meanwhile)
    if (!reescritas.empty()) {
        // (of the articles of the rewritten lines, only those whose movements the rewrite changes
        // are summed: the others' stored stock is already the sum of lines that stay as they are)
        QHash<int, QVariantList> guardadas;
        const QStringList mover = escribir_reescritas(c, reescritas, reescritas_que_suman, guardadas);
        QSet<QString> reescritos;
        for (const QVariantList& f : reescritas) reescritos.insert(a_texto(f[2]));
        // (an article a line left: what the batch keeps of it is read again)
        for (const QString& codigo : mover)
            if (!reescritos.contains(codigo)) {
                soltar_figuras(codigo);
                escrita_con_precio(codigo);
            }
        // (the figures kept through the rewrite: an article whose figures tell its stock today,
        // locked by the transaction, takes that figure instead of its sum)
        const QHash<QString, double> llevadas = llevar_figuras_reescritas(c, reescritas, guardadas, reescritas_que_suman);
        QSet<QString> por_valor;
        for (const QString& codigo : mover) {
            const QString k = clave_figuras(codigo);
            if (!llevadas.contains(codigo) || k.isNull() || por_articulo.contains(k) || !articulo_bloqueado(codigo)) continue;
            // (another spelling summed, which the database may take for the same row, keeps the order)
            const auto otra = [&](const QString& x) { return x != codigo && codigo_plegado(x) == codigo_plegado(codigo); };
            if (std::none_of(sumas.cbegin(), sumas.cend(), [&](const std::pair<QString, QDate>& s) { return otra(s.first); }) &&
                std::none_of(mover.cbegin(), mover.cend(), otra))
                por_valor.insert(codigo);
        }
        sumas.erase(std::remove_if(sumas.begin(), sumas.end(),
                                   [&](const std::pair<QString, QDate>& s) {
                                       return (reescritos.contains(s.first) && !mover.contains(s.first)) || por_valor.contains(s.first);
                                   }),
                    sumas.end());
        for (const QString& codigo : mover) {
            if (!por_valor.contains(codigo)) {
                sumar_una_vez(sumas, codigo, hoy());
                continue;
            }
            por_articulo.insert(clave_figuras(codigo), articulos.size());
            articulos.push_back({codigo, llevadas.value(codigo), std::nullopt});
        }
    }
    const QString columnas = kColumnasLinea + QStringLiteral(", mid_uuid");
    if (!lineas.empty()) {
        // Each line's texts are checked against their columns as a statement of its own would be.
        const QString una = QStringLiteral("INSERT INTO det_mov_inv (%1) VALUES (%2)").arg(columnas, marcas(lineas.front().size()));
        for (const QVariantList& v : lineas)
            if (const QString m = revisar_sentencia(c, una, v); !m.isEmpty()) throw ErrorBD(m, una);
        // (SQLite: a statement per line would also copy the pages it changes to the statement
        // journal, line after line.)
        const QString fila = QLatin1Char('(') + marcas(lineas.front().size()) + QLatin1Char(')');
        const size_t por_sentencia = c.es_sqlite() ? 50 : 200;
        // (a line's movement: number, warehouse and direction)
        const auto mismo_movimiento = [](const QVariantList& a, const QVariantList& b) {
            return a_entero(a[0]) == a_entero(b[0]) && a_entero(a[1]) == a_entero(b[1]) && a_entero(a[23]) == a_entero(b[23]);
        };
        for (size_t desde = 0, hasta = 0; desde < lineas.size(); desde = hasta) {
            hasta = std::min(lineas.size(), desde + por_sentencia);
            insertar_filas(c, QStringLiteral("INSERT INTO det_mov_inv (%1) VALUES ").arg(columnas), fila, lineas, desde, hasta);
            if (!p.con_ids) continue;
            const int n = int(hasta - desde);
            if (c.es_sqlite()) {
                // the statement held the write lock: its rows took the numbers after the last one
                // given, one each, the last of them the connection's last id
                const int ultimo = int(c.ultimo_id());
                for (int k = 0; k < n; ++k) p.ids.push_back(ultimo - n + 1 + k);
            } else {
                // this transaction's own lines of the statement's movements from its first id on:
                // the server numbers a statement's rows in their order
                const QVariantList& l = lineas[desde];
                QStringList movimientos;
                QVariantList v;
                for (size_t i = desde; i < hasta; ++i) {
                    bool visto = false;
                    for (size_t j = desde; j < i && !visto; ++j) visto = mismo_movimiento(lineas[j], lineas[i]);
                    if (visto) continue;
                    movimientos << QStringLiteral("(mid_id_mov = ? AND mid_cod_alm = ? AND mid_tipo_mov = ?)");
                    v << lineas[i][0] << lineas[i][1] << lineas[i][23];
                }
                Recordset rs;
                rs.abrir(QStringLiteral("SELECT mid_id FROM det_mov_inv WHERE (%1) AND mid_id >= LAST_INSERT_ID() ORDER BY mid_id LIMIT %2")
                             .arg(movimientos.join(QStringLiteral(" OR ")))
                             .arg(n),
                         v);
                int k = 0;
                for (; k < n && !rs.eof(); ++k, rs.siguiente()) p.ids.push_back(rs.entero(QStringLiteral("mid_id")));
                if (k < n) throw ErrorBD(QStringLiteral("No se leyeron los números de los renglones del movimiento %1").arg(a_entero(l[0])));
            }
        }
    }
    if (articulos_esperan) {
        // (what is written so far succeeded: the articles' figures wait again, as they were)
        for (const ArticuloPendiente& a : articulos) p.plegados_articulos.insert(codigo_plegado(a.codigo));
        p.articulos = std::move(articulos);
        p.por_articulo = std::move(por_articulo);
        return;
    }
    // The stock of the articles of rewritten lines, each summed as its own statement sums it (the
    // articles of waiting lines come after: a line waiting of such an article came later). On
    // MariaDB those whose sum is exact in any order are read grouped and written as values.
    sumas = escribir_sumas_sobre_saldos(c, sumas);
    if (!c.es_sqlite()) sumas = escribir_sumas_exactas(c, sumas);
    constexpr size_t kSumasPorSentencia = 100;
    for (size_t desde = 0; desde < sumas.size(); desde += c.es_sqlite() ? 1 : kSumasPorSentencia) {
        const size_t hasta = c.es_sqlite() ? desde + 1 : std::min(sumas.size(), desde + kSumasPorSentencia);
        if (hasta == desde + 1) {
            QVariantList v;
            const QString suma = consulta_existencia_total(sumas[desde].first, sumas[desde].second, v);
            v << sumas[desde].first;
            c.ejecutar(QStringLiteral("UPDATE articulos SET existencia = COALESCE((%1), 0) WHERE codigo = ?").arg(suma), v);
            continue;
        }
        QString casos, lista;
        QVariantList v, vl;
        for (size_t i = desde; i < hasta; ++i) {
            QVariantList w;
            const QString suma = consulta_existencia_total(sumas[i].first, sumas[i].second, w);
            casos += QStringLiteral(" WHEN codigo = ? THEN COALESCE((%1), 0)").arg(suma);
            v << sumas[i].first << w;
            lista += lista.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
            vl << sumas[i].first;
        }
        c.ejecutar(QStringLiteral("UPDATE articulos SET existencia = CASE%1 ELSE existencia END WHERE codigo IN (%2)").arg(casos, lista), v + vl);
    }
    if (c.es_sqlite()) {
        for (const ArticuloPendiente& a : articulos) {
            if (a.costo)
                c.ejecutar(QStringLiteral("UPDATE articulos SET pro_costo = ?, existencia = ? WHERE codigo = ?"), {*a.costo, existencia_guardable(a), a.codigo});
            else
                c.ejecutar(QStringLiteral("UPDATE articulos SET existencia = ? WHERE codigo = ?"), {existencia_guardable(a), a.codigo});
        }
        return;
    }
    escribir_articulos(c, articulos);
}

// Writes the lines waiting when one of them is of the article (as the database may compare codes),
// before something reads the article's movements, stock or average; the others may go on waiting.
// A saved line rewritten that waits may have left another article: while one waits, everything
// waiting is written first (`solo_del_articulo`: the line writer about to rewrite another line of
// the article, which reads nothing, writes only when one of the article waits).
void escribir_juntos_de(const QString& codigo, bool solo_del_articulo) {
    const Pendientes& p = figuras_lote().pendientes;
    if (!solo_del_articulo && !p.reescritas.empty()) {
        escribir_juntos();
        return;
    }
    if (p.plegados.isEmpty() && p.plegados_articulos.isEmpty()) return;
    const QString k = codigo_plegado(codigo);
    if (p.plegados.contains(k) || p.plegados_articulos.contains(k)) escribir_juntos();
}

// The same before something reads the article's movements alone (its lines and their headers, not
// its stored stock or average): what waits of it is written but its stock and average, which go on
// waiting (escribir_juntos(true)).
void escribir_movimientos_de(const QString& codigo) {
    const Pendientes& p = figuras_lote().pendientes;
    if (!p.reescritas.empty() || (!p.plegados.isEmpty() && p.plegados.contains(codigo_plegado(codigo)))) escribir_juntos(true);
}

// Whether a stored date carries a time of day (a text longer than the date, or a date-time that is
}  // namespace movimientos_internos

}  // namespace morvel
