#include "core/hoja/hoja.h"

#include "core/hoja/hoja_formula.h"

#include <algorithm>
#include <charconv>

namespace morvel {

// A formula's text and the places [desde, hasta) of its references' row numbers in it, with
// those numbers: the text of the same formula moved by some rows is written from it.
struct PlantillaFilas {
    QString texto;
    std::vector<std::pair<qsizetype, qsizetype>> lugares;
    std::vector<int> filas;
};

void Hoja::agregar_formula(quint64 k) {
    if (!formulas_.empty() && k <= formulas_.back()) {
        if (k == formulas_.back()) return;
        formulas_desordenadas_ = true;
    }
    formulas_.push_back(k);
}

void Hoja::ordenar_formulas() const {
    if (!formulas_desordenadas_) return;
    std::sort(formulas_.begin(), formulas_.end());
    formulas_.erase(std::unique(formulas_.begin(), formulas_.end()), formulas_.end());
    std::erase_if(formulas_, [this](quint64 k) {
        const Celda* c = celda(int(k & 0xffffffffu), int(k >> 32));
        return !c || !c->formula;
    });
    formulas_desordenadas_ = false;
}

void Hoja::escribir_formula(int columna, int fila, const QString& formula) {
    Celda* c = celda(columna, fila, true);
    if (!c) return;
    // trimmed only when it has blanks at an end (a report writes its formulas without)
    QString f = !formula.isEmpty() && (formula.front().isSpace() || formula.back().isSpace()) ? formula.trimmed() : formula;
    if (!f.startsWith(QLatin1Char('='))) f.prepend(QLatin1Char('='));
    // The amounts and running balances that reports write on every line are kept compact,
    // without a tree of their own.
    // A tree is never changed once parsed, and a reference in it names the same cell wherever
    // the formula stands: cells with the same text share one tree. A report writes the same
    // few totals over and over, so the last texts are looked up first.
    FormulaCompacta compacta;
    std::shared_ptr<const NodoFormula> arbol;
    if (!leer_formula_compacta(f, compacta)) {
        for (const auto& r : formulas_recientes_)
            if (r.arbol && r.texto == f) { arbol = r.arbol; break; }
        if (!arbol) {
            // the shapes of the formulas parsed last, for any sheet: a tree names no sheet
            thread_local FormaFormula formas[6];
            thread_local int forma_siguiente = 0;
            arbol = analizar_formula(f, formas, int(std::size(formas)), forma_siguiente);
            formulas_recientes_[formula_reciente_] = {f, arbol};
            formula_reciente_ = (formula_reciente_ + 1) % int(std::size(formulas_recientes_));
        }
    }
    poner_formula(*c, columna, fila, f, compacta, std::move(arbol));
    cambiado(columna, fila);
}

int Hoja::indice_plantilla(const std::shared_ptr<const PlantillaFilas>& p) {
    // a list writes one or two formulas row after row: the last ones are the ones met
    for (size_t i = plantillas_.size(), visto = 0; i > 0 && visto < 4; --i, ++visto)
        if (plantillas_[i - 1] == p) return int(i - 1);
    plantillas_.push_back(p);
    return int(plantillas_.size() - 1);
}

void Hoja::poner_formula(Celda& celda_f, int columna, int fila, const QString& f, const FormulaCompacta& compacta,
                         std::shared_ptr<const NodoFormula> arbol, int filas_movidas, int plantilla) {
    Celda* c = &celda_f;
    // the compact form kept only by a formula without a tree
    const FormulaCompacta* propia = !arbol && compacta.clase != FormulaCompacta::Clase::Ninguna ? &compacta : nullptr;
    if (c->formula) {
        // its text's room kept for the new one
        FormulaCelda* x = c->formula;
        TextoHoja* t = std::exchange(x->texto, nullptr);
        soltar_formula(*c);
        c->formula = nueva_formula(propia);
        c->formula->texto = t;
    } else {
        c->formula = nueva_formula(propia);
        agregar_formula(clave(columna, fila));
    }
    FormulaCelda& x = *c->formula;
    if (arbol) {
        if (arboles_libres_.empty()) {
            x.arbol = int(arboles_.size());
            arboles_.push_back(std::move(arbol));
        } else {
            x.arbol = arboles_libres_.back();
            arboles_libres_.pop_back();
            arboles_[size_t(x.arbol)] = std::move(arbol);
        }
    }
    x.filas_movidas = filas_movidas;
    x.plantilla = plantilla;
    if (plantilla >= 0) {
        almacen_.soltar_texto(x.texto);
        x.texto = nullptr;
    } else {
        x.texto = almacen_.poner_texto(x.texto, f);
    }
    soltar_texto(*c);
    c->dato.vaciar();
    c->tipo = TipoCelda::Numero;
}

FormulaDeFilas::FormulaDeFilas(const QString& formula, int fila) : fila_(fila) {
    texto_ = !formula.isEmpty() && (formula.front().isSpace() || formula.back().isSpace()) ? formula.trimmed() : formula;
    if (!texto_.startsWith(QLatin1Char('='))) texto_.prepend(QLatin1Char('='));
    auto forma = std::make_unique<FormaFormula>();
    if (!leer_forma_formula(texto_, *forma)) return;
    for (const auto& [desde, hasta] : forma->filas) {
        fijas_.push_back(texto_[desde - 1] == QLatin1Char('$'));
        filas_.push_back(QStringView(texto_).mid(desde, hasta - desde).toInt());
    }
    alguna_fija_ = std::find(fijas_.begin(), fijas_.end(), true) != fijas_.end();
    if (!alguna_fija_ && forma->arbol) plantilla_ = std::make_shared<const PlantillaFilas>(PlantillaFilas{texto_, forma->filas, filas_});
    forma_ = std::move(forma);
}

FormulaDeFilas::~FormulaDeFilas() = default;

void Hoja::escribir_formula(int columna, int fila, const FormulaDeFilas& formula) {
    Celda* c = celda(columna, fila, true);
    if (c && poner_formula_de_filas(*c, columna, fila, formula)) cambiado(columna, fila);
}

bool Hoja::poner_formula_de_filas(Celda& c, int columna, int fila, const FormulaDeFilas& formula) {
    // a formula that does not read is written as it is on every row
    if (!formula.forma_ || fila == formula.fila_) {
        escribir_formula(columna, fila, formula.texto_);
        return false;
    }
    // each row number moved by as many rows as the formula moved (but those marked "$")
    const FormaFormula& forma = *formula.forma_;
    const qint64 movida = qint64(fila) - formula.fila_;
    if (formula.plantilla_) {
        // every reference moved alike, and still within the sheet's numbers: the cell keeps the
        // shape's own tree, its text's shape and how far they moved
        bool fuera = false;
        for (const int f : formula.filas_) fuera = fuera || f + movida < 1 || f + movida > 999999999;
        if (!fuera) {
            poner_formula(c, columna, fila, QString(), FormulaCompacta(), forma.arbol, int(movida), indice_plantilla(formula.plantilla_));
            return true;
        }
    }
    thread_local std::vector<int> filas;
    thread_local QString texto;
    filas.clear();
    const QStringView t(formula.texto_);
    bool fuera = false;
    // the moved rows and the text's length first, then its characters written in place
    qsizetype largo = t.size();
    for (size_t i = 0; i < forma.filas.size(); ++i) {
        if (formula.fijas_[i]) {
            filas.push_back(formula.filas_[i]);
            continue;
        }
        const qint64 n = formula.filas_[i] + movida;
        fuera = fuera || n < 1 || n > 999999999;
        filas.push_back(int(n));
        char cifras[24];
        largo += std::to_chars(cifras, cifras + sizeof cifras, n).ptr - cifras - (forma.filas[i].second - forma.filas[i].first);
    }
    texto.resize(largo);
    QChar* escrito = texto.data();
    qsizetype desde = 0;
    for (size_t i = 0; i < forma.filas.size(); ++i) {
        const auto [inicio, fin] = forma.filas[i];
        const qsizetype hasta = formula.fijas_[i] ? fin : inicio;
        escrito = std::copy(t.data() + desde, t.data() + hasta, escrito);
        desde = fin;
        if (formula.fijas_[i]) continue;
        char cifras[24];
        const auto fin_cifras = std::to_chars(cifras, cifras + sizeof cifras, formula.filas_[i] + movida).ptr;
        for (const char* p = cifras; p != fin_cifras; ++p) *escrito++ = QLatin1Char(*p);
    }
    std::copy(t.data() + desde, t.data() + t.size(), escrito);
    // a row out of the sheet's numbers (no longer a reference), or a formula whose tree comes
    // another way: its text read as any formula's
    if (fuera || !forma.arbol) {
        escribir_formula(columna, fila, texto);
        return false;
    }
    // every reference moved alike: the cell keeps the shape's own tree and how far it moved
    if (!formula.alguna_fija_)
        poner_formula(c, columna, fila, texto, FormulaCompacta(), forma.arbol, int(movida));
    else
        poner_formula(c, columna, fila, texto, FormulaCompacta(), arbol_de_forma(forma, filas.data()));
    return true;
}

bool Hoja::es_formula(int columna, int fila) const {
    const Celda* c = celda(columna, fila);
    return c && c->formula;
}

QString Hoja::formula(int columna, int fila) const {
    const Celda* c = celda(columna, fila);
    if (!c || !c->formula) return QString();
    const FormulaCelda& x = *c->formula;
    if (x.texto) return x.texto->copia();
    // a formula copied down: its shape's text with each row moved
    const PlantillaFilas& p = *plantillas_[size_t(x.plantilla)];
    QString t;
    t.reserve(p.texto.size() + 4 * qsizetype(p.filas.size()));
    qsizetype desde = 0;
    for (size_t i = 0; i < p.filas.size(); ++i) {
        t += QStringView(p.texto).mid(desde, p.lugares[i].first - desde);
        t += QString::number(qint64(p.filas[i]) + x.filas_movidas);
        desde = p.lugares[i].second;
    }
    t += QStringView(p.texto).mid(desde);
    return t;
}

std::shared_ptr<const NodoFormula> Hoja::arbol_formula(int columna, int fila) const {
    const Celda* c = celda(columna, fila);
    if (!c || !c->formula) return nullptr;
    const FormulaCelda& f = *c->formula;
    return f.arbol >= 0 ? arbol_movido(arboles_[size_t(f.arbol)], f.filas_movidas) : arbol_compacto(compacta_de(f));
}

}  // namespace morvel
