#include "sales/precios/ajuste_precios.h"

#include "core/archivos_texto.h"
#include "core/db/columnas.h"
#include "core/db/cotejo.h"
#include "core/db/conexion.h"
#include "core/db/tabla_valores.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_formula.h"
#include "core/lectura_importacion.h"
#include "core/negocio/consultas.h"
#include "core/negocio/existencias.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/tasa_iva_fecha.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "inventory/consultas_costo.h"
#include "inventory/existencia_fecha.h"

#include <QHash>

#include <algorithm>
#include <iterator>
#include <bit>
#include <memory>
#include <stdexcept>
#include <vector>

namespace morvel {

namespace {

// Conditions of the filters on articulos (alias-free); values appended.
QString condiciones_filtros(const FiltrosArticulos& f, QVariantList& v) {
    QString s = QStringLiteral(" WHERE codigo <> '' AND codigo IS NOT NULL AND venta <> 0");
    if (!f.grupo.isEmpty()) {
        s += QStringLiteral(" AND gruart = ?");
        v << f.grupo;
    }
    if (f.presentacion) {
        s += QStringLiteral(" AND cod_pre = ?");
        v << f.presentacion;
    }
    if (f.unidad) {
        s += QStringLiteral(" AND cod_uni = ?");
        v << f.unidad;
    }
    if (f.clasificacion) {
        s += QStringLiteral(" AND cla_id = ?");
        v << f.clasificacion;
    }
    if (!f.marca.isEmpty()) {
        s += QStringLiteral(" AND marca = ?");
        v << f.marca;
    }
    return s;
}

// A code as the database compares it (clave_cotejo, the same on both back ends). The callers
// still take the key for a server's comparison only for codes of plain ASCII (ascii_imprimible).
QString clave_codigo(const QString& codigo) { return clave_cotejo(codigo); }

void exigir_columna_precio(const QString& columna) {
    if (columna_precio_lista(columna == QLatin1String("precio") ? 1 : columna.right(1).toInt()) != columna)
        throw ErrorBD(QStringLiteral("Columna de precio no válida: ") + columna);
}

}  // namespace

QString columna_precio_lista(int indice) {
    switch (indice) {
    case 1: return QStringLiteral("precio");
    case 2: return QStringLiteral("precio2");
    case 3: return QStringLiteral("precio3");
    case 4: return QStringLiteral("precio4");
    default: return {};
    }
}

const TasasIvaLista::Tasa& TasasIvaLista::tasa(const QString& letra) {
    // the letter of the row before, compared in place
    if (ultima_ != tasas_.cend() && ultima_.key().first == letra.isNull() && ultima_.key().second == letra) return *ultima_;
    const Letra clave(letra.isNull(), letra);
    ultima_ = tasas_.constFind(clave);
    if (ultima_ == tasas_.cend()) {
        const double v = porcentaje(letra);
        ultima_ = tasas_.insert(clave, {v, QStringLiteral("*(1+") + QString::number(v, 'g', 15) + QStringLiteral("/100)")});
    }
    return *ultima_;
}

double TasasIvaLista::porcentaje(const QString& letra) {
    if (letra == QLatin1String("E")) return 0;  // as leer_porcentaje_iva, without a read
    if (letra.isNull() || !ascii_imprimible(letra)) return leer_porcentaje_iva(letra, fecha_);
    const bool sqlite = conexion().es_sqlite();
    const QString clave = clave_codigo(letra);
    if (clave == QLatin1String("$")) return leer_porcentaje_iva(letra, fecha_);
    if (!leidas_) {
        // the rates of the day, each letter's latest first: the order and conditions of
        // leer_porcentaje_iva's own read (the dollar's rows, which a shop adds every day, left out)
        del_dia_.clear();
        una_por_una_ = false;
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT Tipoiva, valor FROM iva WHERE Tipoiva <> '$' AND DATE(fechad) <= ? ORDER BY fechad DESC, Id DESC"), {fecha_});
        for (; !rs.eof(); rs.siguiente()) {
            const QString t = a_texto(rs.campo(0));
            // SQLite folds the ASCII letters alone: a letter of other characters is no plain one's
            if (!sqlite && !ascii_imprimible(t)) una_por_una_ = true;
            const QString k = clave_codigo(t);
            if (!del_dia_.contains(k)) del_dia_.insert(k, a_doble(rs.campo(1)));
        }
        leidas_ = true;
    }
    if (una_por_una_) return leer_porcentaje_iva(letra, fecha_);
    return del_dia_.value(clave, 0.0);
}

namespace {

// The rows of listar_precios given one by one to `fila` (false: no more rows), each bracket's in
// the same row, made again for the next one.
template <class F> void recorrer_precios(Conexion& c, const FiltrosArticulos& f, const QString& columna, F&& fila) {
    exigir_columna_precio(columna);
    QVariantList v;
    const QString cond = condiciones_filtros(f, v);
    // MariaDB sends the amounts as its text (cheaper to read than through the driver's numbers)
    const bool sqlite = c.es_sqlite();
    Recordset rs;
    // the code is the table's key (no two alike, as the database compares them): ordered by it
    // alone, the rows come as by code and description, without a sort of the whole table
    rs.abrir(c, QStringLiteral("SELECT codigo, descripcion, tipoiva, %1 FROM articulos").arg(columna_leida(columna, QStringLiteral("precio"), !sqlite)) + cond +
                    QStringLiteral(" ORDER BY codigo"),
             v);
    // the brackets of every article listed, read together and given to each article by its code's
    // key (clave_codigo)
    const auto clave = [](const QString& codigo) { return clave_codigo(codigo); };
    struct Rango {
        double desde, hasta, precio;
        bool desde_nulo, hasta_nulo;  // a null limit comes before any number, as the database orders it
    };
    // Every bracket in the order read, and the runs of consecutive rows of one code (the table
    // keeps an article's brackets together), each run with its code's key.
    std::vector<Rango> todos;
    struct Tramo {
        QString clave;
        std::size_t desde, hasta;
    };
    std::vector<Tramo> tramos;
    {
        // Without filters nearly every bracket belongs to a listed article: the whole table is read
        // (cheaper than matching each row to its article in the server) and the brackets of the
        // articles left out are never looked up below.
        const bool sin_filtros = f.grupo.isEmpty() && !f.presentacion && !f.unidad && !f.clasificacion && f.marca.isEmpty();
        Recordset lp;
        lp.abrir(c,
                 QStringLiteral("SELECT codart, %1, %2, %3 FROM lista_precio")
                         .arg(columna_leida(QStringLiteral("desde"), QStringLiteral("desde"), !sqlite),
                              columna_leida(QStringLiteral("hasta"), QStringLiteral("hasta"), !sqlite),
                              columna_leida(QStringLiteral("precio"), QStringLiteral("precio"), !sqlite)) +
                     (sin_filtros ? QString() : QStringLiteral(" WHERE codart IN (SELECT codigo FROM articulos") + cond + u')'),
                 sin_filtros ? QVariantList{} : v);
        QString codigo_anterior;
        // on MariaDB, the runs of codes that are not plain ASCII, by their code
        QHash<QString, std::vector<std::size_t>> otros;
        for (; !lp.eof(); lp.siguiente()) {
            const QString codigo = a_texto(lp.campo(0));
            if (tramos.empty() || codigo != codigo_anterior) {
                if (!sqlite && !ascii_imprimible(codigo)) otros[codigo].push_back(tramos.size());
                tramos.push_back({clave(codigo), todos.size(), todos.size()});
                codigo_anterior = codigo;
            }
            const QVariant desde = lp.campo(1), hasta = lp.campo(2);
            todos.push_back({a_doble(desde), a_doble(hasta), a_doble(lp.campo(3)), desde.isNull(), hasta.isNull()});
            tramos.back().hasta = todos.size();
        }
        // Such a run belongs to the article the server takes its code for: to that article's key
        // when its code is plain ASCII. An article of another code reads its own brackets below.
        if (!otros.isEmpty()) {
            const QStringList codigos = otros.keys();
            constexpr qsizetype kPorSentencia = 500;
            for (qsizetype inicio = 0; inicio < codigos.size(); inicio += kPorSentencia) {
                const QStringList parte = codigos.mid(inicio, kPorSentencia);
                Recordset a;
                a.abrir(c, consultas_unidas(QStringLiteral("codigo FROM articulos WHERE codigo = ?"), parte.size()), QVariantList(parte.cbegin(), parte.cend()));
                for (; !a.eof(); a.siguiente()) {
                    const QString articulo = a_texto(a.campo(1));
                    if (!ascii_imprimible(articulo)) continue;
                    for (const std::size_t t : otros.value(parte.value(a.campo(0).toInt()))) tramos[t].clave = clave(articulo);
                }
            }
        }
    }
    // The runs by key, one for each key holding its brackets in the order read: as they come when
    // each key's rows are together and the keys ascend; otherwise put so.
    const auto por_clave = [](const Tramo& a, const Tramo& b) { return a.clave < b.clave; };
    if (std::adjacent_find(tramos.begin(), tramos.end(), [&](const Tramo& a, const Tramo& b) { return !por_clave(a, b); }) != tramos.end()) {
        std::stable_sort(tramos.begin(), tramos.end(), por_clave);
        std::vector<Rango> juntos;
        juntos.reserve(todos.size());
        std::vector<Tramo> unidos;
        for (const Tramo& t : tramos) {
            if (unidos.empty() || unidos.back().clave != t.clave) unidos.push_back({t.clave, juntos.size(), juntos.size()});
            juntos.insert(juntos.end(), todos.begin() + std::ptrdiff_t(t.desde), todos.begin() + std::ptrdiff_t(t.hasta));
            unidos.back().hasta = juntos.size();
        }
        todos = std::move(juntos);
        tramos = std::move(unidos);
    }
    // each article's brackets by their limits (sorted here: cheaper than by the server)
    const auto antes = [](bool nulo_a, double a, bool nulo_b, double b) { return nulo_a != nulo_b ? nulo_a : !nulo_a && a < b; };
    const auto por_limites = [&](const Rango& x, const Rango& y) {
        if (antes(x.desde_nulo, x.desde, y.desde_nulo, y.desde)) return true;
        if (antes(y.desde_nulo, y.desde, x.desde_nulo, x.desde)) return false;
        return antes(x.hasta_nulo, x.hasta, y.hasta_nulo, y.hasta);
    };
    for (const Tramo& t : tramos) {
        const auto a = todos.begin() + std::ptrdiff_t(t.desde), b = todos.begin() + std::ptrdiff_t(t.hasta);
        if (!std::is_sorted(a, b, por_limites)) std::stable_sort(a, b, por_limites);
    }
    // An article's run: articles come by code, so mostly the one after the last found.
    std::size_t siguiente_tramo = 0;
    const auto tramo_de = [&](const QString& k) -> const Tramo* {
        if (siguiente_tramo < tramos.size() && tramos[siguiente_tramo].clave == k) return &tramos[siguiente_tramo++];
        const auto i = std::lower_bound(tramos.begin(), tramos.end(), k, [](const Tramo& t, const QString& x) { return t.clave < x; });
        if (i == tramos.end() || i->clave != k) return nullptr;
        siguiente_tramo = std::size_t(i - tramos.begin()) + 1;
        return &*i;
    };
    // the bracket limits repeat from article to article: each is written once
    QHash<quint64, QString> limites;  // by the number's bits (0 and -0 print apart)
    const auto limite = [&](double x) -> const QString& {
        const quint64 bits = std::bit_cast<quint64>(x);
        auto it = limites.constFind(bits);
        if (it == limites.cend()) it = limites.insert(bits, QString::number(x, 'g', 15));
        return *it;
    };
    // On MariaDB, the brackets of an article whose code is not plain ASCII, as the server relates
    // them to it (in the order of the table, then by their limits).
    std::vector<Rango> propios;
    const auto leer_propios = [&](const QString& codigo) {
        propios.clear();
        Recordset p;
        p.abrir(c,
                QStringLiteral("SELECT %1, %2, %3 FROM lista_precio WHERE codart = ? ORDER BY id_lp")
                        .arg(columna_leida(QStringLiteral("desde"), QStringLiteral("desde"), true),
                             columna_leida(QStringLiteral("hasta"), QStringLiteral("hasta"), true),
                             columna_leida(QStringLiteral("precio"), QStringLiteral("precio"), true)),
                {codigo});
        for (; !p.eof(); p.siguiente()) {
            const QVariant desde = p.campo(0), hasta = p.campo(1);
            propios.push_back({a_doble(desde), a_doble(hasta), a_doble(p.campo(2)), desde.isNull(), hasta.isNull()});
        }
        if (!std::is_sorted(propios.begin(), propios.end(), por_limites)) std::stable_sort(propios.begin(), propios.end(), por_limites);
    };
    FilaPrecio b;
    b.rango = true;
    for (; !rs.eof(); rs.siguiente()) {
        FilaPrecio a;
        a.codigo = a_texto(rs.campo(0));
        a.descripcion = a_texto(rs.campo(1));
        a.tipoiva = a_texto(rs.campo(2));
        a.precio = a_doble(rs.campo(3));
        if (!fila(a)) return;
        const Rango* primero = nullptr;
        const Rango* ultimo = nullptr;
        if (!sqlite && !ascii_imprimible(a.codigo)) {
            leer_propios(a.codigo);
            primero = propios.data();
            ultimo = primero + propios.size();
        } else if (const Tramo* k = tramos.empty() ? nullptr : tramo_de(clave(a.codigo))) {
            primero = todos.data() + k->desde;
            ultimo = todos.data() + k->hasta;
        }
        if (primero == ultimo) continue;
        b.codigo = a.codigo;
        b.tipoiva = a.tipoiva;
        for (const Rango* i = primero; i != ultimo; ++i) {
            const Rango& x = *i;
            b.desde = x.desde;
            b.hasta = x.hasta;
            b.precio = x.precio;
            const QString& d = limite(b.desde);
            const QString& h = limite(b.hasta);
            // "<description> desde (<from> hasta <to>)", its characters put in place (its room
            // kept when no copy holds it)
            static constexpr char16_t kDesde[] = u" desde (", kHasta[] = u" hasta ";
            constexpr qsizetype kLargoDesde = std::size(kDesde) - 1, kLargoHasta = std::size(kHasta) - 1;
            b.descripcion.resize(a.descripcion.size() + kLargoDesde + d.size() + kLargoHasta + h.size() + 1);
            char16_t* p = reinterpret_cast<char16_t*>(b.descripcion.data());
            p = std::copy_n(reinterpret_cast<const char16_t*>(a.descripcion.constData()), a.descripcion.size(), p);
            p = std::copy_n(kDesde, kLargoDesde, p);
            p = std::copy_n(reinterpret_cast<const char16_t*>(d.constData()), d.size(), p);
            p = std::copy_n(kHasta, kLargoHasta, p);
            p = std::copy_n(reinterpret_cast<const char16_t*>(h.constData()), h.size(), p);
            *p = u')';
            if (!fila(b)) return;
        }
    }
}

}  // namespace

std::vector<FilaPrecio> listar_precios(Conexion& c, const FiltrosArticulos& f, const QString& columna) {
    std::vector<FilaPrecio> r;
    recorrer_precios(c, f, columna, [&](const FilaPrecio& x) {
        r.push_back(x);
        return true;
    });
    return r;
}

bool leer_precio_articulo(Conexion& c, const QString& codigo, const QString& columna, FilaPrecio& fila) {
    exigir_columna_precio(columna);
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT codigo, descripcion, tipoiva, %1 AS precio FROM articulos WHERE codigo = ?").arg(columna), {codigo});
    if (rs.eof()) return false;
    fila = FilaPrecio{};
    fila.codigo = rs.texto(QStringLiteral("codigo"));
    fila.descripcion = rs.texto(QStringLiteral("descripcion"));
    fila.tipoiva = rs.texto(QStringLiteral("tipoiva"));
    fila.precio = rs.doble(QStringLiteral("precio"));
    return true;
}

QString formula_ajuste_precio(double porcentaje, const QString& decimales) {
    return QStringLiteral("*(1+") + QString::number(porcentaje, 'g', 15) + QStringLiteral("/100),") + decimales.trimmed() + u')';
}

namespace {

// "=" + antes + the row's number + despues, in one text.
QString formula_de_fila(QLatin1String antes, int fila, const QString& despues) {
    QString t;
    t.reserve(antes.size() + 11 + despues.size());
    t += antes;
    t += QString::number(fila);
    t += despues;
    return t;
}

// Whether the row number after `antes` is the only one the formula's references name.
bool solo_la_fila(const QString& formula) {
    FormaFormula forma;
    return leer_forma_formula(formula, forma) && forma.filas.size() == 1;
}

// The formula "=" + antes + the row + despues of every row, read once for all of them (each
// row's text made and read again when it does not read as a formula, or when `despues` names a
// cell of its own: that reference stays as typed, where a formula copied down would move it).
class FormulaListaPrecios {
public:
    FormulaListaPrecios(QLatin1String antes, const QString& despues, int fila)
        : antes_(antes), despues_(despues), formula_(formula_de_fila(antes, fila, despues), fila),
          copiada_(formula_.leida() && solo_la_fila(formula_de_fila(antes, fila, despues))) {}
    void escribir(Hoja& h, int columna, int fila) const {
        if (copiada_)
            h.escribir_formula(columna, fila, formula_);
        else
            h.escribir_formula(columna, fila, formula_de_fila(antes_, fila, despues_));
    }
    void escribir(Hoja::EscritorFila& w, int columna, int fila) const {
        if (copiada_)
            w.formula(columna, formula_);
        else
            w.formula(columna, formula_de_fila(antes_, fila, despues_));
    }
    const QString& despues() const { return despues_; }

private:
    QLatin1String antes_;
    QString despues_;
    FormulaDeFilas formula_;
    bool copiada_;  // the row's own reference is the only one: each row's the formula copied down
};

const QString kFormatoMontos = QStringLiteral("#,##0.00");

// The amounts of a row in their format from column `desde` to the sheet's last, each cell's new
// style worked out once per style (the row's cells of one style, as a list writes them, given it
// at once; the last style met and its amounts' style kept for the next row).
class FormatoMontos {
public:
    void aplicar(Hoja& h, Hoja::EscritorFila& w, int desde) {
        static const char etiqueta = 0;
        const auto formato = [](EstiloCelda& e) { e.formato = kFormatoMontos; };
        const int hasta = h.columnas();
        if (desde > hasta) return;
        const int estilo = w.indice_estilo(desde);
        bool iguales = true;
        for (int c = desde + 1; c <= hasta && iguales; ++c) iguales = w.indice_estilo(c) == estilo;
        if (iguales) {
            if (estilo != estilo_) {
                derivado_ = h.estilo_derivado(estilo, &etiqueta, 0, formato);
                estilo_ = estilo;
            }
            w.set_indice_estilo(desde, hasta, derivado_);
            return;
        }
        for (int c = desde; c <= hasta; ++c) w.set_indice_estilo(c, c, h.estilo_derivado(w.indice_estilo(c), &etiqueta, 0, formato));
    }

private:
    int estilo_ = -1, derivado_ = -1;
};

// The formula of each rate's price with IVA ("=E<row>" + the rate's part) from row `fila` on, one
// for each rate met (a list holds a few).
class FormulasTasas {
public:
    explicit FormulasTasas(int fila) : fila_(fila) {}
    const FormulaListaPrecios& de(const QString& tasa) {
        if (ultima_ && ultima_->despues() == tasa) return *ultima_;
        for (const auto& f : formulas_)
            if (f->despues() == tasa) return *(ultima_ = f.get());
        formulas_.push_back(std::make_unique<FormulaListaPrecios>(QLatin1String("=E"), tasa, fila_));
        return *(ultima_ = formulas_.back().get());
    }

private:
    int fila_;
    std::vector<std::unique_ptr<FormulaListaPrecios>> formulas_;
    const FormulaListaPrecios* ultima_ = nullptr;
};

// The letter's rate, or none (0) when it does not read: reported, and read again next time.
const TasasIvaLista::Tasa& tasa_o_cero(TasasIvaLista& tasas, const QString& letra) {
    static const TasasIvaLista::Tasa sin_tasa{0.0, QStringLiteral("*(1+0/100)")};
    try {
        return tasas.tasa(letra);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return sin_tasa;
    }
}

}  // namespace

void llenar_lista_precios(Conexion& c, Hoja& h, const FiltrosArticulos& f, const QString& columna, const QString& ajuste,
                          const QDate& fecha, const std::function<bool()>& avanzar) {
    TasasIvaLista tasas(fecha);
    const int primera = h.filas() + 1;
    const FormulaListaPrecios ajustado(QLatin1String("=ROUND(C"), ajuste, primera);
    FormulasTasas con_iva(primera);
    FormatoMontos montos;
    // the rows are written as they are read: a read that fails part way leaves those written
    recorrer_precios(c, f, columna, [&](const FilaPrecio& x) {
        const TasasIvaLista::Tasa& t = tasa_o_cero(tasas, x.tipoiva);
        const FormulaListaPrecios& formula_iva = con_iva.de(t.formula);
        agregar_fila_hoja(h);
        const int r = h.filas();
        {
            Hoja::EscritorFila w(h, r, 8);
            w.texto(1, x.codigo);
            w.texto(2, x.descripcion);
            w.numero(3, x.precio);
            w.numero(4, x.precio * (1 + t.porcentaje / 100));
            ajustado.escribir(w, 5, r);
            formula_iva.escribir(w, 6, r);
            w.numero(7, x.desde);
            w.numero(8, x.hasta);
            montos.aplicar(h, w, 3);
        }
        return avanzar();
    });
}

void ajustar_lista_precios(Hoja& h, int primera, const QString& ajuste) {
    const FormulaListaPrecios ajustado(QLatin1String("=ROUND(C"), ajuste, primera);
    for (int r = primera; r <= h.filas(); ++r) ajustado.escribir(h, 5, r);
}

std::vector<PrecioImportado> leer_precios_importados(Conexion& c, const QString& ruta, const QString& columna) {
    exigir_columna_precio(columna);
    std::vector<FilaPrecio> filas;
    const auto lineas = leer_codigos_numeros(ruta, QStringLiteral("Precio"), [&](const QStringList& todos) {
        // The articles of the lines of plain ASCII codes read together when no two of those codes
        // are alike but for case or trailing blanks: each article that comes back is the one of
        // the lines whose code it is, or whose code it is as the database compares them (a code in
        // other capitals); only when an article comes back with a code of other letters is a line
        // without its own looked up by itself, as a line of a code of other letters always is.
        QStringList codigos;
        {
            QSet<QString> vistos;
            for (const QString& k : todos)
                if (ascii_imprimible(k) && !vistos.contains(k)) {
                    vistos.insert(k);
                    codigos << k;
                }
        }
        const bool sqlite = c.es_sqlite();
        QHash<QString, FilaPrecio> exactos, comparados;
        bool otros = false;
        const bool agrupados = claves_exactas_en_lista(codigos);
        if (agrupados) {
            const QSet<QString> claves(codigos.cbegin(), codigos.cend());
            QVariantList lista;
            lista.reserve(codigos.size());
            for (const QString& k : codigos) lista << k;
            // MariaDB sends the amounts as its text (cheaper to read than through the driver's numbers)
            const QString precio = columna_leida(columna, QStringLiteral("precio"), !sqlite);
            leer_por_partes(c, QStringLiteral("SELECT codigo, descripcion, tipoiva, %1 FROM articulos WHERE codigo IN (%2)").arg(precio, QStringLiteral("%1")),
                            {}, lista, [&](const Recordset& rs) {
                                FilaPrecio a;
                                a.codigo = a_texto(rs.campo(0));
                                a.descripcion = a_texto(rs.campo(1));
                                a.tipoiva = a_texto(rs.campo(2));
                                a.precio = a_doble(rs.campo(3));
                                if (claves.contains(a.codigo))
                                    exactos.insert(a.codigo, a);
                                else if (claves_exactas_en_lista({a.codigo}))
                                    comparados.insert(clave_codigo(a.codigo), a);
                                else
                                    otros = true;
                            });
        }
        // a code given again takes the row its first line found
        QHash<QString, std::size_t> hallados;
        std::vector<bool> es_articulo(std::size_t(todos.size()), false);
        filas.assign(std::size_t(todos.size()), FilaPrecio{});
        for (qsizetype n = 0; n < todos.size(); ++n) {
            const QString& codigo = todos[n];
            const std::size_t i = std::size_t(n);
            if (const auto h = hallados.constFind(codigo); h != hallados.cend()) {
                es_articulo[i] = es_articulo[*h];
                filas[i] = filas[*h];
                continue;
            }
            hallados.insert(codigo, i);
            if (const auto e = exactos.constFind(codigo); e != exactos.cend()) {
                filas[i] = *e;
            } else if (!ascii_imprimible(codigo)) {
                if (!leer_precio_articulo(c, codigo, columna, filas[i])) continue;
            } else if (const auto k = agrupados && !comparados.isEmpty() ? comparados.constFind(clave_codigo(codigo)) : comparados.cend();
                       k != comparados.cend()) {
                filas[i] = *k;
            } else if ((agrupados && !otros) || !leer_precio_articulo(c, codigo, columna, filas[i])) {
                continue;
            }
            es_articulo[i] = true;
        }
        return es_articulo;
    });
    std::vector<PrecioImportado> r;
    r.reserve(lineas.size());
    for (const LineaCodigoNumero& l : lineas) r.push_back({filas[l.indice], l.numero});
    return r;
}

void llenar_precios_importados(Hoja& h, const std::vector<PrecioImportado>& precios, const QDate& fecha) {
    TasasIvaLista tasas(fecha);
    FormulasTasas con_iva(h.filas() + 1);
    FormatoMontos montos;
    for (const PrecioImportado& p : precios) {
        const TasasIvaLista::Tasa& t = tasa_o_cero(tasas, p.articulo.tipoiva);
        const FormulaListaPrecios& formula_iva = con_iva.de(t.formula);
        agregar_fila_hoja(h);
        const int r = h.filas();
        Hoja::EscritorFila w(h, r, 6);
        w.texto(1, p.articulo.codigo);
        w.texto(2, p.articulo.descripcion);
        w.numero(3, p.articulo.precio);
        w.numero(4, p.articulo.precio * (1 + t.porcentaje / 100));
        w.numero(5, p.nuevo);
        formula_iva.escribir(w, 6, r);
        montos.aplicar(h, w, 3);
    }
}

namespace {

// The prices written on MariaDB, many to a statement: UPDATE t INNER JOIN (SELECT key values,
// price UNION ALL ...) s ON the key SET the price. A key given twice keeps its last price, as
// one statement per price did (the server compares codes without case and trailing blanks).
// The server refuses to join a bound text of other letters than ASCII to a column of another
// character set: a price of such a code is written by a statement of its own, after the prices
// given before it and before those given after it, so that the last one given for a row still
// stays.
void escribir_precios_agrupados(Conexion& c, const QString& columna, const std::vector<PrecioNuevo>& precios) {
    constexpr std::size_t kPorSentencia = 500;
    struct Pendientes {
        bool rango;
        std::vector<const PrecioNuevo*> lista;
        QHash<QString, std::size_t> vistos;  // the position of each key in the list
    };
    Pendientes articulos{false, {}, {}}, rangos{true, {}, {}};
    const auto escribir = [&](Pendientes& p) {
        const bool rango = p.rango;
        const auto& lista = p.lista;
        const QStringList columnas = rango ? QStringList{QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("h"), QStringLiteral("p")}
                                           : QStringList{QStringLiteral("c"), QStringLiteral("p")};
        for (std::size_t inicio = 0; inicio < lista.size(); inicio += kPorSentencia) {
            const std::size_t fin = std::min(lista.size(), inicio + kPorSentencia);
            const QString derivada = tabla_de_valores(columnas, qsizetype(fin - inicio));
            QVariantList v;
            for (std::size_t i = inicio; i < fin; ++i) {
                const PrecioNuevo& x = *lista[i];
                v << x.codigo;
                if (rango) v << x.desde << x.hasta;
                v << x.precio;
            }
            c.ejecutar(rango ? QStringLiteral("UPDATE lista_precio t INNER JOIN (%1) s ON t.codart = s.c AND t.desde = s.d AND t.hasta = s.h "
                                              "SET t.precio = s.p")
                                   .arg(derivada)
                             : QStringLiteral("UPDATE articulos t INNER JOIN (%1) s ON t.codigo = s.c SET t.%2 = s.p").arg(derivada, columna),
                       v);
        }
        p.lista.clear();
        p.vistos.clear();
    };
    for (const PrecioNuevo& p : precios) {
        if (p.precio == 0) continue;
        Pendientes& pendientes = p.rango ? rangos : articulos;
        if (!ascii_imprimible(p.codigo)) {
            escribir(pendientes);
            if (p.rango)
                c.ejecutar(QStringLiteral("UPDATE lista_precio SET precio = ? WHERE codart = ? AND desde = ? AND hasta = ?"),
                           {p.precio, p.codigo, p.desde, p.hasta});
            else
                c.ejecutar(QStringLiteral("UPDATE articulos SET %1 = ? WHERE codigo = ?").arg(columna), {p.precio, p.codigo});
            continue;
        }
        QString codigo = p.codigo;
        while (codigo.endsWith(QLatin1Char(' '))) codigo.chop(1);
        codigo = codigo.toUpper();
        const QString k = p.rango ? codigo + QChar(0x1f) + QString::number(p.desde, 'g', 17) + QChar(0x1f) + QString::number(p.hasta, 'g', 17)
                                  : codigo;
        if (const auto i = pendientes.vistos.constFind(k); i != pendientes.vistos.cend()) {
            pendientes.lista[*i] = &p;
        } else {
            pendientes.vistos.insert(k, pendientes.lista.size());
            pendientes.lista.push_back(&p);
        }
    }
    escribir(articulos);
    escribir(rangos);
}

}  // namespace

int escribir_precios(Conexion& c, const QString& columna, const std::vector<PrecioNuevo>& precios) {
    exigir_columna_precio(columna);
    return unidad_de_trabajo(c, [&] {
        int n = 0;
        if (!c.es_sqlite()) {
            escribir_precios_agrupados(c, columna, precios);
            for (const PrecioNuevo& p : precios) n += p.precio != 0;
            return n;
        }
        // SQLite: each statement prepared once for every price
        SentenciaPreparada articulo(c, QStringLiteral("UPDATE articulos SET %1 = ? WHERE codigo = ?").arg(columna));
        SentenciaPreparada rango(c, QStringLiteral("UPDATE lista_precio SET precio = ? WHERE codart = ? AND desde = ? AND hasta = ?"));
        for (const PrecioNuevo& p : precios) {
            if (p.precio == 0) continue;
            if (!p.rango)
                articulo.ejecutar({p.precio, p.codigo});
            else
                rango.ejecutar({p.precio, p.codigo, p.desde, p.hasta});
            ++n;
        }
        return n;
    });
}

std::vector<LineaCodigoNumero> leer_codigos_numeros(const QString& ruta, const QString& nombre,
                                                    const std::function<std::vector<bool>(const QStringList&)>& articulos) {
    const ArchivoImportacion archivo = exigir_archivo_importacion(ruta, false);
    // the codes of the lines that hold one (a blank line is refused below, in its turn)
    QStringList codigos;
    std::vector<qsizetype> de_linea;
    de_linea.reserve(std::size_t(archivo.lineas.size()));
    for (const LineaImportacion& l : archivo.lineas) {
        if (l.texto().isEmpty()) {
            de_linea.push_back(-1);
            continue;
        }
        de_linea.push_back(codigos.size());
        codigos << l.campo(0);
    }
    const std::vector<bool> son = codigos.isEmpty() ? std::vector<bool>{} : articulos(codigos);
    std::vector<LineaCodigoNumero> r;
    try {
        for (qsizetype n = 0; n < archivo.lineas.size(); ++n) {
            const LineaImportacion& l = archivo.lineas[n];
            const qsizetype i = de_linea[std::size_t(n)];
            if (i < 0) l.rechazar(QStringLiteral("línea vacía"));
            if (!son[std::size_t(i)]) continue;
            l.exigir_campos(2);
            r.push_back({l.numero(1, nombre, FormatoNumero::Regional), std::size_t(i)});
        }
    } catch (const ErrorLinea& e) {
        throw ErrorBD(e.texto());
    }
    return r;
}

int importar_columna_articulos(Conexion& c, const QString& columna, const QString& ruta, bool titulo) {
    const bool costo = columna == QLatin1String("pro_costo");
    if (!costo && columna != QLatin1String("cavidad")) throw ErrorBD(QStringLiteral("Columna no válida: ") + columna);
    const ArchivoImportacion archivo = exigir_archivo_importacion(ruta, titulo);
    // Every line is read and checked before anything is written: each needs its second field, and
    // the value of a line whose code is an article must be one its column takes. A code that is no
    // article (one the column cannot hold is none) changes nothing; a code given again writes its
    // value again, after the earlier one.
    const QString nombre = costo ? QStringLiteral("Costo") : QStringLiteral("Cavidad");
    const LimiteTexto lim_codigo = limite_columna(c, QStringLiteral("articulos"), QStringLiteral("codigo"));
    const LimiteTexto lim_valor = limite_columna(c, QStringLiteral("articulos"), columna);
    try {
        for (const LineaImportacion& l : archivo.lineas) l.exigir_campos(2);
    } catch (const ErrorLinea& e) {
        throw ErrorBD(e.texto());
    }
    // the articles of the file's codes: those of plain ASCII read together and kept by their key
    // as the database compares them, any other looked up by itself
    QSet<QString> llanos;
    QStringList a_leer;
    for (const LineaImportacion& l : archivo.lineas) {
        const QString codigo = l.campo(0);
        if (!ascii_imprimible(codigo) || !revisar_texto(codigo, QString(), lim_codigo).isEmpty()) continue;
        if (const QString k = clave_codigo(codigo); !llanos.contains(k)) {
            llanos.insert(k);
            a_leer << codigo;
        }
    }
    QSet<QString> hallados;
    if (!a_leer.isEmpty())
        leer_por_partes(c, QStringLiteral("SELECT codigo FROM articulos WHERE codigo IN (%1)"), {}, QVariantList(a_leer.cbegin(), a_leer.cend()),
                        [&](const Recordset& rs) { hallados.insert(clave_codigo(a_texto(rs.campo(0)))); });
    const auto es_articulo = [&](const QString& codigo) {
        if (!revisar_texto(codigo, QString(), lim_codigo).isEmpty()) return false;
        if (ascii_imprimible(codigo)) return hallados.contains(clave_codigo(codigo));
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT codigo FROM articulos WHERE codigo = ?"), {codigo});
        return !rs.eof();
    };
    std::vector<std::pair<QString, QVariant>> valores;
    try {
        for (const LineaImportacion& l : archivo.lineas) {
            const QString codigo = l.campo(0);
            if (!es_articulo(codigo)) continue;
            valores.emplace_back(codigo, costo ? QVariant(l.numero(1, nombre, FormatoNumero::Regional))
                                               : QVariant(l.texto(1, nombre, lim_valor)));
        }
    } catch (const ErrorLinea& e) {
        throw ErrorBD(e.texto());
    }
    return unidad_de_trabajo(c, [&] {
        int n = 0;
        for (const auto& [codigo, v] : valores)
            n += c.ejecutar(QStringLiteral("UPDATE articulos SET %1 = ? WHERE codigo = ?").arg(columna), {v, codigo}) > 0;
        return n;
    });
}

bool monto_base_desde_costo(double costo, double administrativo, double ganancia, bool inversos, double& base) {
    if (inversos) {
        if (ganancia >= 100) return false;
        base = costo / ((100 - ganancia) / 100);
        return true;
    }
    base = (administrativo / 100 + 1) * costo * (ganancia / 100 + 1);
    return true;
}

double redondear_monto_base(double base, double porcentaje_iva, bool redondear_base, bool redondear_precio) {
    if (redondear_base) return redondear(base, 0);
    if (redondear_precio) {
        const double precio = redondear(base * (1 + porcentaje_iva / 100), 0);
        return precio / (porcentaje_iva / 100 + 1);
    }
    return base;
}

bool leer_articulo_costo(Conexion& c, const QString& codigo, ArticuloCosto& a) {
    Recordset rs;
    rs.abrir(c,
             QStringLiteral("SELECT codigo, descripcion, precio, ult_costo, tipoiva, comision, administrativo, factor FROM articulos "
                            "WHERE codigo = ?"),
             {codigo});
    if (rs.eof()) return false;
    a.codigo = rs.texto(QStringLiteral("codigo"));
    a.descripcion = rs.texto(QStringLiteral("descripcion"));
    a.precio = rs.doble(QStringLiteral("precio"));
    a.ult_costo = rs.doble(QStringLiteral("ult_costo"));
    a.tipoiva = rs.texto(QStringLiteral("tipoiva"));
    a.comision = rs.doble(QStringLiteral("comision"));
    a.administrativo = rs.doble(QStringLiteral("administrativo"));
    a.factor = rs.doble(QStringLiteral("factor"));
    return true;
}

bool actualizar_precio_costo(Conexion& c, const QString& codigo, double precio, double ganancia, double administrativo,
                             double factor) {
    return c.ejecutar(QStringLiteral("UPDATE articulos SET precio = ?, comision = ?, administrativo = ?, factor = ? WHERE codigo = ?"),
                      {precio, ganancia, administrativo, factor, codigo}) > 0;
}

void listar_costos_precios(Conexion& c, const QDate& fecha, double administrativo, double ganancia,
                           const std::function<bool(const FilaCostoPrecio&)>& fila) {
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT codigo, descripcion FROM articulos WHERE venta <> 0 ORDER BY codigo"));
    const auto [codigo, descripcion] = rs.posiciones_campos({"codigo", "descripcion"});
    for (; !rs.eof(); rs.siguiente()) {
        FilaCostoPrecio f;
        f.codigo = a_texto(rs.campo(codigo));
        f.descripcion = a_texto(rs.campo(descripcion));
        f.existencia = existencia_articulo_a_fecha(f.codigo, fecha);
        f.costo = costo_promedio_anterior(f.codigo, fecha, f.existencia, 0, 0, false, 0);
        f.precio_nuevo = (administrativo / 100 + 1) * f.costo * (ganancia / 100 + 1);
        f.ultimo_precio = ultimo_precio_venta_a_fecha(f.codigo, fecha);
        if (!fila(f)) return;
    }
}

std::vector<FilaCostoPrecio> listar_costos_precios(Conexion& c, const QDate& fecha, double administrativo, double ganancia) {
    std::vector<FilaCostoPrecio> r;
    listar_costos_precios(c, fecha, administrativo, ganancia, [&](const FilaCostoPrecio& f) {
        r.push_back(f);
        return true;
    });
    return r;
}

void guardar_precios_costo(Conexion& c, double administrativo, double ganancia, bool al_facturar,
                           const std::vector<std::pair<QString, double>>& precios) {
    unidad_de_trabajo(c, [&] {
        c.ejecutar(QStringLiteral("UPDATE empresa SET porc_adm = ?, porc_ganancia = ?, pro_apv = ?"),
                   {administrativo, ganancia, al_facturar ? -1 : 0});
        for (const auto& [codigo, precio] : precios)
            c.ejecutar(QStringLiteral("UPDATE articulos SET administrativo = ?, comision = ?, precio = ? WHERE codigo = ?"),
                       {administrativo, ganancia, precio, codigo});
    });
}

void listar_factores(Conexion& c, const FiltrosArticulos& f, const std::function<bool(const FilaFactor&)>& fila) {
    QVariantList v;
    const QString cond = condiciones_filtros(f, v);
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT codigo, descripcion, tipoiva, factor FROM articulos") + cond +
                    (f.por_descripcion ? QStringLiteral(" ORDER BY descripcion, codigo") : QStringLiteral(" ORDER BY codigo")),
             v);
    const auto [codigo, descripcion, tipoiva, factor] = rs.posiciones_campos({"codigo", "descripcion", "tipoiva", "factor"});
    for (; !rs.eof(); rs.siguiente())
        if (!fila({a_texto(rs.campo(codigo)), a_texto(rs.campo(descripcion)), a_texto(rs.campo(tipoiva)), a_doble(rs.campo(factor))}))
            return;
}

bool leer_factor_articulo(Conexion& c, const QString& codigo, FilaFactor& fila) {
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT codigo, descripcion, tipoiva, factor FROM articulos WHERE codigo = ?"), {codigo});
    if (rs.eof()) return false;
    fila = {rs.texto(QStringLiteral("codigo")), rs.texto(QStringLiteral("descripcion")), rs.texto(QStringLiteral("tipoiva")),
            rs.doble(QStringLiteral("factor"))};
    return true;
}

std::vector<std::pair<FilaFactor, double>> leer_factores_importados(Conexion& c, const QString& ruta) {
    std::vector<FilaFactor> filas;
    const auto lineas = leer_codigos_numeros(ruta, QStringLiteral("Factor"), [&](const QStringList& codigos) {
        std::vector<bool> son(std::size_t(codigos.size()), false);
        filas.assign(std::size_t(codigos.size()), FilaFactor{});
        for (qsizetype i = 0; i < codigos.size(); ++i) son[std::size_t(i)] = leer_factor_articulo(c, codigos[i], filas[std::size_t(i)]);
        return son;
    });
    std::vector<std::pair<FilaFactor, double>> r;
    r.reserve(lineas.size());
    for (const LineaCodigoNumero& l : lineas) r.emplace_back(filas[l.indice], l.numero);
    return r;
}

int escribir_factores(Conexion& c, const std::vector<std::pair<QString, double>>& factores) {
    return unidad_de_trabajo(c, [&] {
        int n = 0;
        for (const auto& [codigo, factor] : factores) {
            if (factor == 0) continue;
            c.ejecutar(QStringLiteral("UPDATE articulos SET factor = ? WHERE codigo = ?"), {factor, codigo});
            ++n;
        }
        return n;
    });
}

}  // namespace morvel
