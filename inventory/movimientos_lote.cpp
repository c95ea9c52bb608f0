#include "inventory/movimientos.h"
#include "inventory/movimientos_internos.h"

#include "core/db/columnas.h"
#include "core/db/recordset.h"
#include "core/db/tabla_valores.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/numeros.h"
#include "core/rutinas/correlativos.h"
#include "core/negocio/consultas.h"
#include "core/negocio/existencias.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/valores.h"
#include "inventory/almacenes.h"
#include "inventory/existencia_fecha.h"
#include "inventory/existencias_a_fecha.h"
#include "inventory/existencias_de_renglones.h"
#include "inventory/existencias_sobre_saldos.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>

namespace morvel {

using namespace movimientos_internos;

namespace {

// What the last one-document run kept on SQLite, and how the database stood when it ended: the
// connection, its schema and writes marks and the file's data version (which moves when another
// connection commits).
struct FigurasGuardadas {
    const Conexion* conexion = nullptr;
    quint64 esquema = 0;
    quint64 escrituras = 0;
    qint64 version = -1;
    quint64 numero = 0;
    int provisional = 0;
    QHash<QString, std::pair<QString, QString>> direcciones;
    std::unordered_map<QString, FigurasArticulo> articulos;
    QHash<QString, quint64> con_precio_por_clave;
};
std::optional<FigurasGuardadas> figuras_guardadas;

// What a run gathers about articles, documents and pending writes, dropped when a run starts and
// when it ends.
void vaciar_lote(FigurasLote& f) {
    f.articulos.clear();
    f.claves_servidor.clear();
    f.con_precio_por_clave.clear();
    f.promedios.clear();
    f.cabeceras_escritas.clear();
    f.direcciones.clear();
    f.centros_costo.clear();
    f.tipos_no_venta.clear();
    f.pendientes = Pendientes{};
    f.ultimo_numero.reset();
    f.anulaciones.clear();
}

}  // namespace

LoteMovimientos::LoteMovimientos(bool un_documento) {
    FigurasLote& f = figuras_lote();
    if (f.activo) return;
    static quint64 lotes = 0;
    f.activo = true;
    f.un_documento = un_documento;
    f.numero = ++lotes;
    vaciar_lote(f);
    f.provisional = std::numeric_limits<int>::max() / 2;
    f.conexion_usada.clear();
    propio_ = true;
    std::optional<FigurasGuardadas> g = std::move(figuras_guardadas);
    figuras_guardadas.reset();
    Conexion& c = conexion();
    bloquear_disputados(c);
    if (un_documento && g && c.es_sqlite() && c.en_transaccion() && g->conexion == &c && g->esquema == c.marca_esquema() &&
        g->escrituras == c.marca_escrituras() && g->version >= 0 && version_datos(c) == g->version) {
        // (the same run number: what the posting keeps of warehouses and settings goes on too)
        f.numero = g->numero;
        f.provisional = g->provisional;
        f.direcciones = std::move(g->direcciones);
        f.articulos = std::move(g->articulos);
        f.con_precio_por_clave = std::move(g->con_precio_por_clave);
    }
}

LoteMovimientos::~LoteMovimientos() {
    if (!propio_) return;
    FigurasLote& f = figuras_lote();
    if (f.un_documento && f.pendientes.lineas.empty() && f.pendientes.articulos.empty() && !std::uncaught_exceptions()) {
        Conexion& c = conexion();
        if (c.es_sqlite() && c.en_transaccion()) {
            try {
                FigurasGuardadas g;
                g.version = version_datos(c);
                g.conexion = &c;
                g.esquema = c.marca_esquema();
                g.escrituras = c.marca_escrituras();
                g.numero = f.numero;
                g.provisional = f.provisional;
                g.direcciones = std::move(f.direcciones);
                g.articulos = std::move(f.articulos);
                g.con_precio_por_clave = std::move(f.con_precio_por_clave);
                figuras_guardadas = std::move(g);
            } catch (const ErrorBD&) {
                figuras_guardadas.reset();
            }
        }
    }
    f.activo = false;
    f.un_documento = false;
    f.numero = 0;
    vaciar_lote(f);
}

quint64 LoteMovimientos::en_curso() { return figuras_lote().activo ? figuras_lote().numero : 0; }

void LoteMovimientos::escribir_encabezados() {
    if (!figuras_lote().pendientes.cabeceras.empty()) unidad_de_trabajo(conexion(), [] { escribir_cabeceras_juntas(); });
}

namespace {

// The batch's articles of these codes to read, by their loose key, leaving out those `leido`
// says are read already and any key shared by two of them. On MariaDB another letter-case
// spelling of an article that an earlier code of the list took leaves its figures as they stand,
// under that spelling, while they are still the database's own (nothing of the run brought into
// them since they were read, entradas_de_otra_grafia): taking them anew under it (figuras_de)
// would only drop what a read under the first gave, which a read under either gives alike. Its
// lines take them under their own spelling as always.
QHash<QString, FigurasArticulo*> articulos_a_leer(const QStringList& codigos, bool (*leido)(const FigurasArticulo&)) {
    QHash<QString, FigurasArticulo*> por_clave;
    QSet<QString> dudosas;
    const bool mysql = !conexion().es_sqlite();
    QHash<QString, FigurasArticulo*> tomadas;  // by clave_figuras, in this list
    for (const QString& codigo : codigos) {
        const QString kf = mysql ? clave_figuras(codigo) : QString();
        const auto t = kf.isNull() ? tomadas.cend() : tomadas.constFind(kf);
        FigurasArticulo* a = nullptr;
        if (t != tomadas.cend() && (*t)->codigo != codigo && !(*t)->sumado_en_el_lote && dias_como_leidos(**t) &&
            entradas_de_otra_grafia(**t, codigo))
            a = *t;
        else
            a = figuras_de(codigo);
        if (a && !kf.isNull()) tomadas.insert(kf, a);
        if (!a || leido(*a)) continue;
        const QString k = codigo_plegado(codigo);
        const auto i = por_clave.constFind(k);
        if (i != por_clave.cend() && *i != a) dudosas.insert(k);
        por_clave.insert(k, a);
    }
    for (const QString& k : std::as_const(dudosas)) por_clave.remove(k);
    return por_clave;
}

// The counted lines of the articles whose days the database has just summed by day (`por_dia`)
// and whose entries it has just read (`entradas`), kept for those whose every day each day's
// lines give, added in the stock's order, to the last bit.
void guardar_terminos(const QHash<QString, FigurasArticulo*>& por_clave, const QStringList& por_dia, const QStringList& entradas) {
    QStringList codigos;
    for (const QString& c : por_dia) {
        const FigurasArticulo* a = por_clave.value(codigo_plegado(c));
        if (a && a->codigo == c && a->diario_leido && a->diario_hasta.isValid() && entradas.contains(c) && a->entradas_validas &&
            !a->entradas_dia.isValid() && !a->terminos)
            codigos << c;
    }
    if (codigos.isEmpty()) return;
    const int ultimo = ultimo_id_linea_movimiento();
    std::map<FigurasArticulo*, std::map<QDate, FigurasArticulo::DiaTerminos>> leidos;
    QSet<FigurasArticulo*> dudosos;
    for (const LineaContadaArticulo& l : lineas_contadas_de_articulos_sin_agrupar(codigos, kHastaAnulaciones, 0)) {
        FigurasArticulo* a = por_clave.value(codigo_plegado(l.codigo));
        if (!a) return;
        if (a->codigo != l.codigo || !l.dia.isValid()) dudosos.insert(a);
        else leidos[a][l.dia].lineas.push_back(termino_de(l));
    }
    for (const QString& c : std::as_const(codigos)) {
        FigurasArticulo* a = por_clave.value(codigo_plegado(c));
        if (dudosos.contains(a)) continue;
        std::map<QDate, FigurasArticulo::DiaTerminos>& dias = leidos[a];
        size_t iguales = 0, hasta = 0;
        for (auto& [dia, d] : dias) {
            const double q = suma_del_dia(d);
            if (dia > a->diario_hasta) continue;
            ++hasta;
            const auto leido = a->diario.find(dia);
            if (leido != a->diario.end() && leido->second == q && std::signbit(leido->second) == std::signbit(q)) ++iguales;
        }
        if (iguales != hasta || a->diario.size() != hasta) continue;
        a->terminos = std::move(dias);
        a->entradas_id = ultimo;
    }
}

}  // namespace

void LoteMovimientos::bloquear_antes_de_leer(const QStringList& codigos) {
    if (figuras_lote().activo) bloquear_articulos_antes_de_leer(codigos);
}

void LoteMovimientos::leer_costos(const QStringList& codigos, bool bloqueados_al_empezar) {
    FigurasLote& f = figuras_lote();
    Pendientes& p = f.pendientes;
    if (!f.activo || p.juntos == 0 || codigos.isEmpty()) return;
    const bool mysql = !conexion().es_sqlite();
    const auto leer = [](const FigurasArticulo&) { return false; };
    QHash<QString, FigurasArticulo*> por_clave = articulos_a_leer(codigos, leer);
    if (por_clave.isEmpty()) return;
    // (what waits is written first: writing a rewritten line lets go of the figures of the
    // article it leaves, so the articles' figures are looked up again after it)
    QStringList escritos;
    for (const FigurasArticulo* a : std::as_const(por_clave)) escritos << a->codigo;
    for (const QString& codigo : std::as_const(escritos)) escribir_juntos_de(codigo);
    por_clave = articulos_a_leer(codigos, leer);
    if (por_clave.isEmpty()) return;
    if (bloqueados_al_empezar && mysql) {
        // (the average the lock read, kept as the line writer changes it, of a code spelt as its
        // row's that no other row kept shares as the database compares codes)
        QHash<QString, int> filas;
        for (auto i = f.promedios.cbegin(); i != f.promedios.cend(); ++i) ++filas[clave_codigo_existencia(i.key())];
        for (auto i = por_clave.begin(); i != por_clave.end();) {
            FigurasArticulo* a = *i;
            const auto promedio = f.promedios.constFind(a->codigo);
            if (promedio == f.promedios.cend() || filas.value(clave_codigo_existencia(a->codigo)) != 1 || !articulo_bloqueado(a->codigo)) {
                ++i;
                continue;
            }
            a->costo_guardado = *promedio;
            a->costo_juntos = p.numero;
            i = por_clave.erase(i);
        }
        if (por_clave.isEmpty()) return;
    }
    QStringList marcas;
    QVariantList v;
    for (FigurasArticulo* a : std::as_const(por_clave)) {
        marcas << QStringLiteral("?");
        v << texto_sql(a->codigo);
    }
    // Each article takes the value its own read would find: that of its one row, 0 without any.
    // A row of no article (a looser comparison) leaves every value to the lines, and an article
    // with two rows is left to its lines.
    QHash<FigurasArticulo*, QVariant> costos;
    QSet<FigurasArticulo*> repetidos;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT codigo, pro_costo FROM articulos WHERE codigo IN (%1)").arg(marcas.join(QStringLiteral(", "))), v);
    for (; !rs.eof(); rs.siguiente()) {
        const QString codigo = rs.texto(QStringLiteral("codigo"));
        FigurasArticulo* a = por_clave.value(codigo_plegado(codigo));
        if (!a || clave_codigo_existencia(a->codigo) != clave_codigo_existencia(codigo)) return;
        if (costos.contains(a)) repetidos.insert(a);
        costos.insert(a, rs.campo(QStringLiteral("pro_costo")));
    }
    for (FigurasArticulo* a : std::as_const(por_clave)) {
        if (repetidos.contains(a)) continue;
        a->costo_guardado = a_doble(costos.value(a));
        a->costo_juntos = p.numero;
    }
}

bool LoteMovimientos::existencia_de_lo_leido(const QString& codigo) {
    FigurasLote& f = figuras_lote();
    Pendientes& p = f.pendientes;
    Conexion& c = conexion();
    if (!f.activo || p.juntos == 0 || c.es_sqlite() || !c.en_transaccion() || !articulo_bloqueado(codigo)) return false;
    const QString k = clave_figuras(codigo);
    if (k.isNull() || p.por_articulo.contains(k) || p.plegados.contains(codigo_plegado(codigo)) ||
        p.plegados_articulos.contains(codigo_plegado(codigo)))
        return false;
    const auto i = f.articulos.find(k);
    if (i == f.articulos.end() || i->second.codigo != codigo || i->second.reescritura_pendiente) return false;
    const FigurasArticulo& a = i->second;
    const QDate dia = hoy();
    std::optional<double> q;
    if (const auto e = a.existencias.find(dia); e != a.existencias.end()) {
        q = e->second;
    } else if (a.diario_leido && a.diario_hasta.isValid() && dia <= a.diario_hasta && dias_como_leidos(a)) {
        double suma = 0;
        for (auto d = a.diario.cbegin(); d != a.diario.cend() && d->first <= dia; ++d) suma += d->second;
        q = suma;
    }
    if (!q) return false;
    // (what reads the article's stock first writes it)
    p.plegados_articulos.insert(codigo_plegado(codigo));
    p.por_articulo.insert(k, p.articulos.size());
    p.articulos.push_back({codigo, *q, std::nullopt});
    return true;
}

std::optional<double> LoteMovimientos::costo_conocido(const QString& codigo, const QDate& fecha, double precio, int mi_id) {
    if (FigurasArticulo* a = figuras_de(codigo)) {
        if (const std::optional<double> c = ultima_entrada(*a, fecha, mi_id)) return c;
        if (sin_costo_que_reconstruir(*a, fecha)) return precio;
    }
    return std::nullopt;
}

double LoteMovimientos::costo_anterior(const QString& codigo, const QDate& fecha, double precio, double existencia_previa, int mi_id) {
    if (const std::optional<double> c = costo_conocido(codigo, fecha, precio, mi_id)) return *c;
    escribir_movimientos_de(codigo);
    return calcular_costo_promedio_anterior(codigo, fecha, existencia_previa, precio, mi_id, false, 0);
}

void LoteMovimientos::leer_lineas_con_precio(const QStringList& codigos, const QDate& fecha) {
    FigurasLote& f = figuras_lote();
    if (!f.activo || !fecha.isValid() || codigos.isEmpty()) return;
    const bool mysql = !conexion().es_sqlite();
    // (only the articles whose lookup would go on to the lines: no priced entry known on or before the day)
    const QHash<QString, FigurasArticulo*> por_clave = articulos_a_leer(codigos, [](const FigurasArticulo& a) { return !a.entradas_leidas; });
    QStringList marcas;
    QVariantList v;
    std::vector<FigurasArticulo*> preguntados;
    for (FigurasArticulo* a : std::as_const(por_clave)) {
        // (one known already without such a line is not asked again)
        if (sin_precio_vigente(*a, fecha)) continue;
        if (a->entradas_por_releer) leer_entradas(*a);
        if (!a->entradas_validas || (a->entradas_dia.isValid() && a->entradas_dia != fecha) ||
            a->entradas.lower_bound(ClaveEntrada{fecha.addDays(1), std::numeric_limits<int>::min()}) != a->entradas.begin())
            continue;
        preguntados.push_back(a);
        marcas << QStringLiteral("?");
        v << texto_sql(a->codigo);
    }
    if (marcas.isEmpty()) return;
    std::vector<std::pair<QString, FigurasArticulo*>> antes;
    for (FigurasArticulo* a : std::as_const(por_clave)) antes.emplace_back(a->codigo, a);
    // (the lookup reads priced lines alone: waiting lines without a price, when no saved line is
    // rewritten or annulled meanwhile, leave its answer as the saved lines give it, and go on
    // waiting to be written many to a statement)
    const Pendientes& p = f.pendientes;
    if (!p.reescritas.empty() || !p.anulados.empty() ||
        std::any_of(p.lineas.cbegin(), p.lineas.cend(), [](const QVariantList& l) { return a_doble(l[6]) != 0; }))
        escribir_juntos(true);
    // (writing what waits may let go of an article's figures: only those still kept are set, and
    // a row of one let go leaves every article to the lookup)
    QHash<QString, FigurasArticulo*> vigentes;
    for (const auto& [codigo, a] : antes) {
        const QString k = clave_figuras(codigo);
        const auto i = k.isNull() ? f.articulos.end() : f.articulos.find(k);
        if (i != f.articulos.end() && &i->second == a) vigentes.insert(codigo_plegado(codigo), a);
    }
    std::erase_if(preguntados, [&](FigurasArticulo* a) { return !vigentes.values().contains(a); });
    // The lines the lookup's second step reads (its own join and day conditions), of any movement.
    const QString direccion = mysql ? QStringLiteral("e.mi_tipo_mov") : QStringLiteral("e.mi_tipo_mov + 0");
    QString sql = QStringLiteral("SELECT d.mid_cod_art FROM det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov "
                                 "AND e.mi_cod_alm = d.mid_cod_alm AND %1 = d.mid_tipo_mov + 0 WHERE d.mid_cod_art IN (%2) "
                                 "AND d.mid_precio > 0 AND d.mid_cantidad * e.mi_tipo_mov > 0 AND ")
                      .arg(direccion, marcas.join(QStringLiteral(", ")));
    sql += condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral(">="), fecha, v) + QStringLiteral(" AND ");
    sql += condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), fecha, v);
    // A row of no article (a looser comparison) leaves every article to the lookup.
    QSet<FigurasArticulo*> con_lineas;
    Recordset rs;
    rs.abrir(sql + QStringLiteral(" GROUP BY d.mid_cod_art"), v);
    for (; !rs.eof(); rs.siguiente()) {
        const QString codigo = rs.texto(QStringLiteral("mid_cod_art"));
        FigurasArticulo* a = vigentes.value(codigo_plegado(codigo));
        if (!a || clave_codigo_existencia(a->codigo) != clave_codigo_existencia(codigo)) return;
        con_lineas.insert(a);
    }
    for (FigurasArticulo* a : preguntados) {
        if (con_lineas.contains(a)) continue;
        a->sin_precio_dia = fecha;
        a->sin_precio_escritas = f.escritas_con_precio;
    }
}

namespace {
bool leer_articulos_del_lote(const QStringList& codigos, const QDate& fecha, bool enteras, bool solo_sobre_saldos);
}  // namespace

void LoteMovimientos::leer_para_lineas(const std::vector<std::pair<QString, double>>& lineas, const QDate& fecha) {
    QStringList codigos;
    CantidadesEnteras cantidades;
    for (const auto& [codigo, cantidad] : lineas) {
        codigos << codigo;
        cantidades.sumar(cantidad);
    }
    leer_articulos(codigos, fecha, cantidades.exactas());
    leer_lineas_con_precio(codigos, fecha);
}

bool LoteMovimientos::leer_para_lineas_sobre_saldos(const std::vector<std::pair<QString, double>>& lineas, const QDate& fecha) {
    if (!conexion().es_sqlite()) {
        leer_para_lineas(lineas, fecha);
        return true;
    }
    QStringList codigos;
    CantidadesEnteras cantidades;
    for (const auto& [codigo, cantidad] : lineas) {
        codigos << codigo;
        cantidades.sumar(cantidad);
    }
    if (!cantidades.exactas() || !figuras_lote().activo || !figuras_lote().un_documento) return false;
    if (!leer_articulos_del_lote(codigos, fecha, true, true)) return false;
    leer_lineas_con_precio(codigos, fecha);
    return true;
}

void LoteMovimientos::leer_articulos(const QStringList& codigos, const QDate& fecha, bool enteras) {
    leer_articulos_del_lote(codigos, fecha, enteras, false);
}

namespace {

// LoteMovimientos::leer_articulos; with `solo_sobre_saldos` (SQLite, a one-document run, whole
// first quantities) false as soon as the articles still to read cannot be read exactly over the
// monthly balances, before their lines are read.
bool leer_articulos_del_lote(const QStringList& codigos, const QDate& fecha, bool enteras, bool solo_sobre_saldos) {
    FigurasLote& f = figuras_lote();
    if (!f.activo || !fecha.isValid() || codigos.isEmpty()) return true;
    const bool mysql = !conexion().es_sqlite();
    // (SQLite: an article handed over from the document before with its stock at two dates and
    // its latest entry of that day alone, read over the balances, is read again over them for a
    // document of another day, instead of asking its whole history date by date)
    if (!mysql && f.un_documento && f.pendientes.lineas.empty())
        for (const QString& codigo : codigos) {
            const QString k = clave_figuras(codigo);
            if (k.isNull()) continue;
            const auto i = f.articulos.find(k);
            if (i == f.articulos.end()) continue;
            const FigurasArticulo& a = i->second;
            if ((a.entradas_dia.isValid() && a.entradas_dia != fecha) ||
                (a.diario_leido && !a.diario_hasta.isValid() && (!a.existencias.contains(fecha) || !a.existencias.contains(hoy()))))
                f.articulos.erase(i);
        }
    const auto leido = [](const FigurasArticulo& a) { return a.diario_leido && a.entradas_leidas; };
    if (articulos_a_leer(codigos, leido).isEmpty()) return true;
    escribir_juntos(true);
    // (looked up after what waits is written, which may let go of an article's figures)
    const QHash<QString, FigurasArticulo*> por_clave = articulos_a_leer(codigos, leido);
    if (por_clave.isEmpty()) return true;
    {
        QStringList bloquear;
        for (const FigurasArticulo* a : por_clave) bloquear << a->codigo;
        bloquear_articulos(bloquear);
    }
    // A row belongs to the article whose key is its own as the database compares codes; a row of
    // none (a looser comparison) leaves every figure to the lines.
    // (the rows come article after article: the last code's answer is kept)
    QString ultimo_codigo;
    FigurasArticulo* ultimo = nullptr;
    bool hay_ultimo = false;
    const auto articulo_de = [&](const QString& codigo) -> FigurasArticulo* {
        if (hay_ultimo && codigo == ultimo_codigo) return ultimo;
        FigurasArticulo* a = por_clave.value(codigo_plegado(codigo));
        if (a && clave_codigo_existencia(a->codigo) != clave_codigo_existencia(codigo)) a = nullptr;
        ultimo_codigo = codigo;
        ultimo = a;
        hay_ultimo = true;
        return a;
    };
    QStringList diario, entradas;
    for (FigurasArticulo* a : std::as_const(por_clave)) {
        if (!a->diario_leido) diario << a->codigo;
        if (!a->entradas_leidas) entradas << a->codigo;
    }
    // (read in full before any article takes them)
    const QDate hasta = std::max(fecha, hoy()).addYears(1);
    // (an article whose counted lines are kept: its days summed from them, its entries of the
    // lines written since read)
    {
        std::vector<FigurasArticulo*> dias_guardados, entradas_guardadas;
        for (FigurasArticulo* a : std::as_const(por_clave)) {
            if (!a->diario_leido && a->terminos) dias_guardados.push_back(a);
            if (a->entradas_por_releer) entradas_guardadas.push_back(a);
        }
        dias_de_terminos(dias_guardados, hasta);
        for (FigurasArticulo* a : dias_guardados)
            if (a->diario_leido) diario.removeOne(a->codigo);
        releer_entradas(entradas_guardadas);
    }
    // (on a server, an article whose days are set aside: those changed since read again)
    if (mysql) {
        std::vector<FigurasArticulo*> guardados;
        for (FigurasArticulo* a : std::as_const(por_clave))
            if (!a->diario_leido && a->dias_guardados) guardados.push_back(a);
        if (!releer_dias_guardados(guardados, hasta)) return true;
        for (FigurasArticulo* a : guardados)
            if (a->diario_leido) diario.removeOne(a->codigo);
    }
    // A one-document run on a server, which keeps nothing for the next document, needs of each
    // article only its latest priced entry on or before the document's date, as the line's cost
    // lookup finds it first: read with the stock by day in one pass over the articles' movements,
    // the days taken from that pass when its sums are exact (whole quantities), else read apart.
    // (an article of the database found with fractional quantities is read apart from then on,
    // as its one pass would be followed by that read: which way is taken never changes a figure)
    struct Fraccionarios {
        const Conexion* conexion = nullptr;
        QString base;
        QSet<QString> codigos;  // by their loosest key
    };
    static Fraccionarios fraccionarios;
    Conexion& cx = conexion();
    if (fraccionarios.conexion != &cx || fraccionarios.base != cx.base_datos()) fraccionarios = Fraccionarios{&cx, cx.base_datos(), {}};
    const bool solo_ultima = f.un_documento && !cx.es_sqlite();
    // (when the lines' first quantities are whole, the stock at the two dates asked, exact, does
    // not need the days: whatever order the lines were added in gives the same figure)
    std::optional<ExistenciasYEntradas> juntas;
    std::optional<ExistenciasDosFechasYEntradas> dos_fechas;
    const QDate hoy_ = hoy();
    if (solo_ultima && !diario.isEmpty() && diario == entradas &&
        std::none_of(diario.cbegin(), diario.cend(), [](const QString& c) { return fraccionarios.codigos.contains(codigo_plegado(c)); })) {
        QStringList nuevos;
        if (enteras) {
            dos_fechas = existencias_a_dos_fechas_y_ultimas_entradas(diario, fecha, hoy_);
            nuevos = dos_fechas->fraccionarios;
        } else {
            juntas = existencias_y_ultimas_entradas(diario, hasta, fecha);
            nuevos = juntas->fraccionarios;
        }
        for (const QString& c : std::as_const(nuevos)) fraccionarios.codigos.insert(codigo_plegado(c));
    }
    // A one-document run on SQLite reads the same two stocks and latest entries over the monthly
    // balances when they give them exactly; otherwise its articles' lines as below.
    if (f.un_documento && cx.es_sqlite() && enteras && !diario.isEmpty() && diario == entradas &&
        std::none_of(diario.cbegin(), diario.cend(), [](const QString& c) { return fraccionarios.codigos.contains(codigo_plegado(c)); }))
        dos_fechas = existencias_a_dos_fechas_sobre_saldos(diario, fecha, hoy_);
    const bool a_dos_fechas = dos_fechas && dos_fechas->exactas;
    // (no line read: the caller posts without the run)
    if (solo_sobre_saldos && (!diario.isEmpty() || !entradas.isEmpty()) && !a_dos_fechas) return false;
    // On SQLite the stock by day and the priced entries come from one pass over the articles'
    // lines; an article takes the days summed from it only when their sums are exact (whole
    // quantities far below 2^53), the others are read by day as before (and, found so, read the
    // old way from then on, as on a server).
    std::optional<ExistenciasYEntradasLineas> lineas;
    QStringList en_pasada, entradas_aparte = entradas;
    if (cx.es_sqlite() && !dos_fechas) {
        entradas_aparte.clear();
        for (const QString& c : entradas)
            if (diario.contains(c) && !fraccionarios.codigos.contains(codigo_plegado(c))) en_pasada << c;
            else entradas_aparte << c;
        if (!en_pasada.isEmpty()) lineas = existencias_por_dia_y_entradas(en_pasada, hasta);
    }
    std::vector<ExistenciaDiaArticulo> filas;
    QStringList por_dia;  // the articles whose days the database summed by day
    if (lineas) {
        QHash<FigurasArticulo*, double> movido;
        for (auto i = lineas->movido.cbegin(); i != lineas->movido.cend(); ++i) {
            FigurasArticulo* a = articulo_de(i.key());
            if (!a) return true;
            movido[a] += i.value();
        }
        QSet<FigurasArticulo*> aparte;
        QStringList codigos_aparte;
        for (const QString& c : diario)
            if (!en_pasada.contains(c)) codigos_aparte << c;
        for (FigurasArticulo* a : std::as_const(por_clave))
            if (const double m = movido.value(a, 0); en_pasada.contains(a->codigo) && !(m < 1e15)) {
                aparte.insert(a);
                codigos_aparte << a->codigo;
                fraccionarios.codigos.insert(codigo_plegado(a->codigo));
            }
        for (const ExistenciaDiaArticulo& fila : lineas->dias) {
            FigurasArticulo* a = articulo_de(fila.codigo);
            if (!a) return true;
            if (!aparte.contains(a)) filas.push_back(fila);
        }
        if (!codigos_aparte.isEmpty())
            for (ExistenciaDiaArticulo& fila : existencias_totales_por_dia_articulos(codigos_aparte, hasta)) filas.push_back(std::move(fila));
        por_dia = codigos_aparte;
    } else if (juntas && juntas->exactas) {
        filas = std::move(juntas->dias);
    } else if (!a_dos_fechas) {
        filas = existencias_totales_por_dia_articulos(diario, hasta);
        por_dia = diario;
    }
    QHash<FigurasArticulo*, std::map<QDate, double>> dias;
    QSet<FigurasArticulo*> sin_dias;
    for (const ExistenciaDiaArticulo& fila : filas) {
        FigurasArticulo* a = articulo_de(fila.codigo);
        if (!a) return true;
        // (days whose sums depend on the order of addition, fractional quantities among them,
        // would not add up to the database's sum of the lines: the stock is asked date by date)
        if (!fila.dia.isValid() || !fila.exacta) sin_dias.insert(a);
        else dias[a][fila.dia] += fila.cantidad;
    }
    QHash<FigurasArticulo*, std::pair<double, double>> a_fechas;
    if (a_dos_fechas)
        for (const ExistenciaDosFechas& fila : dos_fechas->existencias) {
            FigurasArticulo* a = articulo_de(fila.codigo);
            if (!a) return true;
            std::pair<double, double>& q = a_fechas[a];
            q.first += fila.en_fecha;
            q.second += fila.en_otra;
        }
    struct Entrada {
        FigurasArticulo* articulo;
        QVariant fecha;
        int mid_id, mi_id;
        double promedio;
    };
    std::vector<Entrada> leidas;
    if (lineas)
        for (const UltimaEntradaArticulo& e : lineas->entradas) {
            FigurasArticulo* a = articulo_de(e.codigo);
            if (!a) return true;
            leidas.push_back({a, e.fecha, e.mid_id, e.mi_id, e.precio_prom});
        }
    if (juntas || dos_fechas) {
        for (const UltimaEntradaArticulo& e : juntas ? juntas->entradas : dos_fechas->entradas) {
            FigurasArticulo* a = articulo_de(e.codigo);
            if (!a) return true;
            leidas.push_back({a, e.fecha, e.mid_id, e.mi_id, e.precio_prom});
        }
    } else if (!entradas_aparte.isEmpty()) {
        // (on SQLite, those not read in the pass above)
        const QStringList& entradas = entradas_aparte;
        QVariantList v;
        const QString marcas = marcas_de(entradas, v);
        const QString una = QStringLiteral("SELECT d.mid_cod_art, d.mid_id, d.mid_precio_prom, e.mi_fecha, e.mi_id FROM det_mov_inv d INNER JOIN "
                                           "enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = "
                                           "d.mid_tipo_mov + 0 WHERE d.mid_cod_art %1 AND d.mid_cantidad > 0 AND d.mid_precio > 0 AND "
                                           "d.mid_tipo_mov > 0 AND e.mi_tipo_mov + 0 = 1");
        // (SQLite: each article by its own index, as the line's read)
        QString sql;
        if (solo_ultima) {
            // (each article's entries numbered in the lookup's order, in one sort for all of them)
            const QString orden = QStringLiteral(", ROW_NUMBER() OVER (PARTITION BY d.mid_cod_art ORDER BY e.mi_fecha DESC, d.mid_id DESC) AS n");
            const qsizetype desde = una.indexOf(QStringLiteral(" FROM "));
            sql = QStringLiteral("SELECT x.mid_cod_art, x.mid_id, x.mid_precio_prom, x.mi_fecha, x.mi_id FROM (") + una.left(desde) + orden +
                  una.mid(desde).arg(QStringLiteral("IN (") + marcas + QLatin1Char(')')) + QStringLiteral(" AND ") +
                  condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), fecha, v) + QStringLiteral(") x WHERE x.n = 1");
        } else if (conexion().es_sqlite()) {
            QStringList partes;
            for (qsizetype i = 0; i < entradas.size(); ++i) partes << una.arg(QStringLiteral("= ?"));
            sql = partes.join(QStringLiteral(" UNION ALL "));
        } else {
            sql = una.arg(QStringLiteral("IN (") + marcas + QLatin1Char(')'));
        }
        Recordset rs;
        rs.abrir(sql, v);
        // (columns by position: mid_cod_art, mid_id, mid_precio_prom, mi_fecha, mi_id)
        for (; !rs.eof(); rs.siguiente()) {
            FigurasArticulo* a = articulo_de(a_texto(rs.campo(0)));
            if (!a) return true;
            leidas.push_back({a, rs.campo(3), a_entero(rs.campo(1)), a_entero(rs.campo(4)), a_doble(rs.campo(2))});
        }
    }
    for (FigurasArticulo* a : std::as_const(por_clave)) {
        if (!a->diario_leido && diario.contains(a->codigo)) {
            a->diario_leido = true;
            if (a_dos_fechas) {
                // (no days: a stock at another date is asked of the database)
                const std::pair<double, double> q = a_fechas.value(a);
                a->existencias.emplace(fecha, q.first);
                a->existencias.emplace(hoy_, q.second);
            } else if (!sin_dias.contains(a)) {
                a->diario = dias.value(a);
                a->diario_hasta = hasta;
                a->dias_cambiados.clear();
                a->dias_guardados.reset();
                a->dias_por_releer.clear();
            }
        }
        if (!a->entradas_leidas) {
            a->entradas_leidas = true;
            if (f.un_documento && (!cx.es_sqlite() || dos_fechas) && entradas.contains(a->codigo)) a->entradas_dia = fecha;
        }
    }
    // (the entries of a day mostly come together: a stored date is read once for its run)
    QString texto_previo;
    bool hay_previo = false, hora_previa = false;
    QDate dia_previo;
    for (const Entrada& e : leidas) {
        bool hora = false;
        QDate dia;
        if (e.fecha.typeId() == QMetaType::QString && hay_previo && e.fecha.toString() == texto_previo) {
            hora = hora_previa, dia = dia_previo;
        } else {
            hora = lleva_hora(e.fecha), dia = a_fecha(e.fecha);
            hay_previo = e.fecha.typeId() == QMetaType::QString;
            if (hay_previo) texto_previo = e.fecha.toString(), hora_previa = hora, dia_previo = dia;
        }
        if (hora) e.articulo->entradas_validas = false;
        e.articulo->entradas[{dia, e.mid_id}] = EntradaConPrecio{e.mi_id, e.promedio};
    }
    if (!f.un_documento) {
        // (the entries just read as stored hold every line up to the highest id: read again, the
        // article reads only those of the lines written since)
        std::vector<FigurasArticulo*> leidas;
        for (FigurasArticulo* a : std::as_const(por_clave))
            if (a->entradas_id == 0 && !a->entradas_dia.isValid() && entradas.contains(a->codigo)) leidas.push_back(a);
        if (!leidas.empty()) {
            const int ultimo = ultimo_id_linea_movimiento();
            for (FigurasArticulo* a : leidas) a->entradas_id = ultimo;
        }
        if (cx.es_sqlite()) guardar_terminos(por_clave, por_dia, entradas);
    }
    return true;
}

}  // namespace

namespace {

// Whatever changes movements behind the line writer's back first finds the lines waiting
// written (those of a unit of work that failed are dropped).
void antes_de_cambiar() {
    if (conexion().en_transaccion())
        escribir_juntos();
    else
        figuras_lote().pendientes.vaciar();
}

}  // namespace

void LoteMovimientos::olvidar() {
    antes_de_cambiar();
    figuras_lote().articulos.clear();
    figuras_lote().claves_servidor.clear();
    figuras_lote().con_precio_por_clave.clear();
    figuras_lote().promedios.clear();
    figuras_lote().cabeceras_escritas.clear();
    figuras_lote().anulaciones.clear();
}

void LoteMovimientos::olvidar(const QString& articulo) {
    antes_de_cambiar();
    soltar_figuras(articulo);
}

namespace {

// The key under which a batch may keep the article of a stored code (none when it has none).
QStringList claves_articulo(const QString& codigo) {
    const QString k = clave_figuras(codigo);
    return k.isNull() ? QStringList() : QStringList{k};
}

// The lines of a movement about to be annulled, with its date (bound: the movement's key twice),
// after SELECT.
const QString kLineasAnuladas = QStringLiteral(
    "d.mid_id, d.mid_cod_art, e.mi_fecha, d.mid_cantidad FROM det_mov_inv d LEFT JOIN enc_mov_inv e ON e.mi_id = ? AND "
    "e.mi_cod_alm = ? AND e.mi_tipo_mov = ? WHERE d.mid_id_mov = ? AND d.mid_cod_alm = ? AND d.mid_tipo_mov = ?");

// The stock by day of a movement read beforehand is asked again at its annulment when a read up
// to another day could give other rows or sums: a day that is not a plain date, or two lines of
// one article (as the database may compare codes) one of whose quantities is not whole, summed in
// an order the plan chooses.
void dias_anulados_a_preguntar(FigurasLote& f) {
    for (auto& [clave, a] : f.anulaciones) {
        if (!a.dias) a.dias.emplace();
        bool dudoso = false;
        for (const ExistenciaDiaArticulo& fila : *a.dias)
            if (!fila.dia.isValid()) dudoso = true;
        QHash<QString, int> lineas;
        bool fraccion = false;
        for (const auto& [codigo, cantidad] : a.codigos) {
            ++lineas[codigo_plegado(codigo)];
            if (!entera(cantidad)) fraccion = true;
        }
        if (fraccion)
            for (const int veces : std::as_const(lineas))
                if (veces > 1) dudoso = true;
        if (dudoso) a.dias.reset();
    }
}

}  // namespace

void LoteMovimientos::leer_anulaciones(const std::vector<std::array<int, 3>>& movimientos) {
    FigurasLote& f = figuras_lote();
    f.anulaciones.clear();
    Conexion& c = conexion();
    // (SQLite: a statement of many grouped parts costs more to prepare than each part alone)
    if (!f.activo || movimientos.empty() || !c.en_transaccion() || c.es_sqlite()) return;
    std::vector<std::array<int, 3>> lista;
    for (const std::array<int, 3>& m : movimientos)
        if (f.anulaciones.emplace(m, FigurasLote::AnulacionLeida{}).second) lista.push_back(m);
    // Each movement's lines and its stock by day, each movement a part of one statement read as
    // its own statement reads it.
    constexpr size_t kPorSentencia = 200;
    for (size_t desde = 0; desde < lista.size(); desde += kPorSentencia) {
        const size_t n = std::min(lista.size() - desde, kPorSentencia);
        QVariantList v;
        for (size_t i = desde; i < desde + n; ++i)
            for (int k = 0; k < 2; ++k) v << lista[i][0] << lista[i][1] << lista[i][2];
        Recordset rs;
        rs.abrir(consultas_unidas(kLineasAnuladas, qsizetype(n)), v);
        // (columns by position: n, mid_id, mid_cod_art, mi_fecha, mid_cantidad)
        for (; !rs.eof(); rs.siguiente()) {
            FigurasLote::AnulacionLeida& a = f.anulaciones[lista[desde + size_t(a_entero(rs.campo(0)))]];
            a.codigos.emplace_back(a_texto(rs.campo(2)), a_doble(rs.campo(4)));
            a.lineas.push_back({a_fecha(rs.campo(3)), a_entero(rs.campo(1))});
        }
    }
    for (const ExistenciaDiaMovimiento& fila : existencias_totales_por_dia_movimientos(lista, kHastaAnulaciones)) {
        FigurasLote::AnulacionLeida& a = f.anulaciones[lista[size_t(fila.movimiento)]];
        if (!a.dias) a.dias.emplace();
        a.dias->push_back(fila.fila);
    }
    dias_anulados_a_preguntar(f);
    f.anulaciones_conexion = &c;
    f.anulaciones_transaccion = c.numero_transaccion();
}

void LoteMovimientos::leer_anulaciones_juntas(const std::vector<std::array<int, 3>>& movimientos) {
    Conexion& c = conexion();
    if (!c.es_sqlite()) {
        leer_anulaciones(movimientos);
        return;
    }
    FigurasLote& f = figuras_lote();
    f.anulaciones.clear();
    if (!f.activo || movimientos.empty() || !c.en_transaccion()) return;
    std::vector<std::array<int, 3>> lista;
    for (const std::array<int, 3>& m : movimientos)
        if (f.anulaciones.emplace(m, FigurasLote::AnulacionLeida{}).second) lista.push_back(m);
    const std::optional<std::vector<LineaDeMovimiento>> lineas = lineas_de_movimientos(lista, kHastaAnulaciones);
    if (!lineas) {
        f.anulaciones.clear();
        return;
    }
    // Each movement's counted lines summed here by code and day, as its stock by day groups them:
    // a day of one line is that line's figure; one of several lines is exact when they are whole
    // and small (and is otherwise asked again below). By movement's place: by stored code and day,
    // the sum, the lines summed and what they move.
    struct Suma {
        double cantidad = 0, movido = 0;
        int lineas = 0;
    };
    std::map<int, std::map<std::pair<QString, QDate>, Suma>> sumas;
    for (const LineaDeMovimiento& l : *lineas) {
        FigurasLote::AnulacionLeida& a = f.anulaciones[lista[size_t(l.movimiento)]];
        a.codigos.emplace_back(l.codigo, l.cantidad);
        a.lineas.push_back({a_fecha(l.fecha), l.mid_id});
        if (!l.contada) continue;
        Suma& s = sumas[l.movimiento][{l.codigo, dia_de_movimiento_comparable(l.fecha)}];
        s.cantidad += *l.contada;
        s.movido += std::fabs(*l.contada);
        ++s.lineas;
    }
    QSet<int> inexactos;
    for (const auto& [movimiento, dias] : sumas) {
        FigurasLote::AnulacionLeida& a = f.anulaciones[lista[size_t(movimiento)]];
        a.dias.emplace();
        // (two spellings of one code, which the database may group as one, are asked again)
        QHash<QString, QString> spellings;
        for (const auto& [clave, suma] : dias) {
            const auto [codigo, dia] = clave;
            if (suma.lineas > 1 && !(entera(suma.cantidad) && suma.movido < 1e15)) inexactos.insert(movimiento);
            const QString k = codigo_plegado(codigo);
            if (const auto i = spellings.constFind(k); i != spellings.cend() && *i != codigo) inexactos.insert(movimiento);
            spellings.insert(k, codigo);
            a.dias->push_back({codigo, dia, suma.cantidad});
        }
    }
    dias_anulados_a_preguntar(f);
    for (const int movimiento : std::as_const(inexactos)) f.anulaciones[lista[size_t(movimiento)]].dias.reset();
    f.anulaciones_conexion = &c;
    f.anulaciones_transaccion = c.numero_transaccion();
}

bool LoteMovimientos::anular_lineas_juntas(int mi_id, int mi_cod_alm, int mi_tipo_mov) {
    FigurasLote& f = figuras_lote();
    Pendientes& p = f.pendientes;
    std::optional<std::pair<std::array<int, 3>, QSet<QString>>> vista = std::move(f.anulacion_vista);
    f.anulacion_vista.reset();
    // (SQLite reads every line for keys joined by OR: one statement per movement there costs no
    // more than writing it at once)
    if (!f.activo || p.juntos == 0 || !conexion().en_transaccion() || conexion().es_sqlite() || !vista ||
        vista->first != std::array<int, 3>{mi_id, mi_cod_alm, mi_tipo_mov})
        return false;
    p.anulados.push_back(vista->first);
    p.plegados.unite(vista->second);
    return true;
}

void LoteMovimientos::antes_de_anular(int mi_id, int mi_cod_alm, int mi_tipo_mov) {
    FigurasLote& f = figuras_lote();
    figuras_de_esta_transaccion();
    // Lines waiting of other movements may go on waiting: the annulment changes this movement's
    // lines alone, and reads nothing else.
    bool propia = false;
    for (const QVariantList& v : f.pendientes.lineas)
        if (a_entero(v[0]) == mi_id && a_entero(v[1]) == mi_cod_alm && a_entero(v[23]) == mi_tipo_mov) propia = true;
    // (a stock left to be summed would be summed after the annulment: it is summed first)
    if (propia || !conexion().en_transaccion() || !f.pendientes.sumas.empty()) antes_de_cambiar();
    f.anulacion_vista.reset();
    // (what was read of the movement beforehand, in this transaction)
    std::optional<FigurasLote::AnulacionLeida> leida;
    if (const auto i = f.anulaciones.find({mi_id, mi_cod_alm, mi_tipo_mov}); i != f.anulaciones.end()) {
        const Conexion& c = conexion();
        if (f.anulaciones_conexion == &c && c.en_transaccion() && f.anulaciones_transaccion == c.numero_transaccion())
            leida = std::move(i->second);
        f.anulaciones.erase(i);
    }
    if (!f.activo || f.articulos.empty()) return;
    // the movement's lines: by article kept, its exact code and the ids of its lines
    struct Afectado {
        FigurasArticulo* articulo = nullptr;
        std::vector<ClaveEntrada> lineas;
    };
    std::map<QString, Afectado> afectados;  // by upper-case code
    QStringList dudosos;
    {
        if (!leida) {
            leida.emplace();
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT ") + kLineasAnuladas, {mi_id, mi_cod_alm, mi_tipo_mov, mi_id, mi_cod_alm, mi_tipo_mov});
            for (; !rs.eof(); rs.siguiente()) {
                leida->codigos.emplace_back(rs.texto(QStringLiteral("mid_cod_art")), 0.0);
                leida->lineas.push_back({a_fecha(rs.campo(QStringLiteral("mi_fecha"))), rs.entero(QStringLiteral("mid_id"))});
            }
        }
        QSet<QString> plegados;
        for (const auto& [codigo, cantidad] : leida->codigos) plegados.insert(codigo_plegado(codigo));
        f.anulacion_vista.emplace(std::array<int, 3>{mi_id, mi_cod_alm, mi_tipo_mov}, std::move(plegados));
        for (size_t n = 0; n < leida->lineas.size(); ++n) {
            const QString& codigo = leida->codigos[n].first;
            const ClaveEntrada& linea = leida->lineas[n];
            // (on MariaDB a code with trailing spaces is the same article)
            for (const QString& k : claves_articulo(codigo)) {
                const auto i = f.articulos.find(k);
                if (i == f.articulos.end()) continue;
                if (i->second.codigo != codigo) {
                    dudosos << k;
                    continue;
                }
                Afectado& a = afectados[k];
                a.articulo = &i->second;
                a.lineas.push_back(linea);
            }
        }
    }
    for (const QString& k : std::as_const(dudosos)) {
        afectados.erase(k);
        f.articulos.erase(k);
    }
    if (afectados.empty()) return;
    const auto soltar = [&](const QString& k) {
        afectados.erase(k);
        f.articulos.erase(k);
    };
    // The priced entries of the annulled lines leave the list (by the movement's date and the
    // line's id); a list of the latest entry alone, or one holding lines of the movement under a
    // waiting line's number, is read again.
    for (auto it = afectados.begin(); it != afectados.end();) {
        FigurasArticulo& a = *it->second.articulo;
        a.sumado_en_el_lote = true;
        const bool soltado = a.entradas_leidas && (a.entradas_dia.isValid() || a.movimientos_provisionales.contains(mi_id));
        if (a.entradas_leidas && !soltado)
            for (const ClaveEntrada& l : it->second.lineas) a.entradas.erase(l);
        const QString k = it->first;
        ++it;
        if (soltado) soltar(k);
    }
    // (an article whose days are set aside sums the annulled day again)
    for (auto& [k, a] : afectados)
        if (a.articulo->dias_guardados)
            for (const ClaveEntrada& l : a.lineas) {
                if (!l.first.isValid()) a.articulo->dias_guardados.reset();
                else a.articulo->dias_por_releer.insert(l.first);
            }
    // (a stock kept for no date is read again)
    QStringList sin_fecha;
    for (const auto& [k, a] : afectados)
        if (!a.articulo->existencias.empty() && !a.articulo->existencias.begin()->first.isValid()) sin_fecha << k;
    for (const QString& k : std::as_const(sin_fecha)) soltar(k);
    // (the counted lines kept of the movement add 0 from now on, as its annulment leaves them)
    const std::array<int, 3> anulado{mi_id, mi_cod_alm, mi_tipo_mov};
    for (auto& [k, a] : afectados)
        if (a.articulo->terminos)
            // (on its lines' day: a movement's lines all take its date)
            for (const ClaveEntrada& l : a.lineas)
                if (const auto d = a.articulo->terminos->find(l.first); d != a.articulo->terminos->end())
                    for (FigurasArticulo::Termino& t : d->second.lineas)
                        if (t.movimiento == anulado && t.cantidad != 0) {
                            t.cantidad = 0;
                            d->second.sumado = false;
                        }
    // The stock the lines added, as the stock query counts it, up to the last date kept.
    QDate hasta;
    for (const auto& [k, a] : afectados) {
        if (a.articulo->diario_hasta.isValid()) hasta = std::max(hasta, a.articulo->diario_hasta);
        if (!a.articulo->existencias.empty()) hasta = std::max(hasta, a.articulo->existencias.rbegin()->first);
    }
    if (!hasta.isValid()) return;
    // (read beforehand up to a later day: the days up to `hasta` are those the read gives)
    std::vector<ExistenciaDiaArticulo> dias;
    if (leida->dias && hasta <= kHastaAnulaciones) {
        for (const ExistenciaDiaArticulo& fila : *leida->dias)
            if (fila.dia <= hasta) dias.push_back(fila);
    } else {
        dias = existencias_totales_por_dia_movimiento(mi_id, mi_cod_alm, mi_tipo_mov, hasta);
    }
    // (a whole sum taken off a whole one is exactly the sum read again without it)
    for (const ExistenciaDiaArticulo& fila : dias) {
        for (const QString& k : claves_articulo(fila.codigo)) {
            const auto i = afectados.find(k);
            if (i == afectados.end() || i->second.articulo->codigo != fila.codigo) continue;
            FigurasArticulo& a = *i->second.articulo;
            if (fila.cantidad == 0) continue;
            bool exacto = fila.dia.isValid() && entera(fila.cantidad);
            const bool en_diario = exacto && a.diario_hasta.isValid() && fila.dia <= a.diario_hasta;
            if (en_diario) {
                const auto d = a.diario.find(fila.dia);
                exacto = d != a.diario.end() && entera(d->second);
            }
            for (auto e = a.existencias.lower_bound(fila.dia); exacto && e != a.existencias.end(); ++e) exacto = entera(e->second);
            if (!exacto && a.terminos && a.diario_leido && a.diario_hasta.isValid() && a.entradas_validas) {
                // (its counted lines kept, the run's own among them and the annulled ones adding 0
                // now: its days summed again from them as the database sums them; its entries, the
                // annulled lines' taken out, are those it would read)
                a.existencias.clear();
                dias_de_terminos({&a}, a.diario_hasta);
                a.sin_precio_dia = QDate();
                a.sin_precio_escritas = 0;
                a.costo_guardado = 0;
                a.costo_juntos = 0;
                afectados.erase(i);
                break;
            }
            if (!exacto) {
                // (with its entries read as stored, the article is read again as if anew but for
                // those, of which only the lines written since are read; its days, with its
                // counted lines kept, from them as the database sums them)
                if (a.entradas_id > 0 && a.entradas_validas) {
                    // (on a server its days are set aside, the annulled one and those changed
                    // since the database summed them to be summed again)
                    const bool aparte = !conexion().es_sqlite() && a.diario_leido && a.diario_hasta.isValid() && fila.dia.isValid() &&
                                        !a.dias_cambiados.count(QDate()) &&
                                        std::all_of(i->second.lineas.cbegin(), i->second.lineas.cend(),
                                                    [](const ClaveEntrada& l) { return l.first.isValid(); });
                    if (aparte) {
                        a.dias_por_releer = std::move(a.dias_cambiados);
                        a.dias_por_releer.insert(fila.dia);
                        for (const ClaveEntrada& l : i->second.lineas) a.dias_por_releer.insert(l.first);
                        a.dias_guardados = std::move(a.diario);
                        a.guardados_hasta = a.diario_hasta;
                    }
                    a.dias_cambiados.clear();
                    a.existencias.clear();
                    a.diario.clear();
                    a.diario_hasta = QDate();
                    a.diario_leido = false;
                    a.sin_precio_dia = QDate();
                    a.sin_precio_escritas = 0;
                    a.costo_guardado = 0;
                    a.costo_juntos = 0;
                    a.entradas_por_releer = true;
                    a.como_nuevo = true;
                    afectados.erase(i);
                } else {
                    soltar(k);
                }
                break;
            }
            if (en_diario) {
                a.diario[fila.dia] -= fila.cantidad;
                a.dias_cambiados.insert(fila.dia);
            }
            for (auto e = a.existencias.lower_bound(fila.dia); e != a.existencias.end(); ++e) e->second -= fila.cantidad;
        }
    }
}

}  // namespace morvel
