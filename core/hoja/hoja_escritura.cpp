#include "core/hoja/hoja.h"

#include <QBuffer>
#include <QImageReader>

namespace morvel {

void Hoja::escribir_texto(int columna, int fila, const QString& texto) {
    Celda* c = celda(columna, fila, true);
    if (!c) return;
    // the same text as the cell above is kept once for both (the cell above is only read: a row
    // that shares its cells keeps sharing them)
    poner_texto(*c, texto, fila > 1 ? const_cast<Celda*>(static_cast<const Hoja*>(this)->celda(columna, fila - 1)) : nullptr);
    c->tipo = texto.isEmpty() ? TipoCelda::Vacia : TipoCelda::Texto;
    soltar_formula(*c);  // its key stays in formulas_ until the keys are next sorted out
    cambiado(columna, fila);
}

void Hoja::escribir_numero(int columna, int fila, double valor) {
    Celda* c = celda(columna, fila, true);
    if (!c) return;
    soltar_texto(*c);
    c->dato.poner_numero(valor);
    c->tipo = TipoCelda::Numero;
    soltar_formula(*c);  // its key stays in formulas_ until the keys are next sorted out
    cambiado(columna, fila);
}

namespace {
const char etiqueta_entero = 0;
void formato_entero(EstiloCelda& e) { e.formato = QStringLiteral("0"); }
}  // namespace

void Hoja::escribir_numero_entero(int columna, int fila, double valor) {
    escribir_numero(columna, fila, valor);
    modificar_estilo(columna, fila, &etiqueta_entero, 0, formato_entero);
}

bool Hoja::poner_fecha(Celda& c, const QDate& fecha) {
    soltar_texto(c);
    c.dato.poner_fecha(fecha);
    c.tipo = fecha.isValid() ? TipoCelda::Fecha : TipoCelda::Vacia;
    soltar_formula(c);  // its key stays in formulas_ until the keys are next sorted out
    if (c.tipo != TipoCelda::Fecha || !estilos_[size_t(c.estilo)].formato.isEmpty()) return false;
    // a report writes dates by the thousand: the dated form of each style is worked out once
    static const char etiqueta = 0;
    c.estilo = estilo_derivado(c.estilo, &etiqueta, 0, [](EstiloCelda& e) { e.formato = QStringLiteral("dd/mm/yyyy"); });
    return true;
}

void Hoja::escribir_fecha(int columna, int fila, const QDate& fecha) {
    Celda* c = celda(columna, fila, true);
    if (!c) return;
    if (poner_fecha(*c, fecha)) cambiado(columna, fila);  // as a change of the cell's format
    cambiado(columna, fila);
}

void Hoja::escribir_casilla(int columna, int fila, bool marcada) {
    Celda* c = celda(columna, fila, true);
    if (!c) return;
    soltar_texto(*c);
    c->dato.poner_casilla(marcada);
    c->tipo = TipoCelda::Casilla;
    soltar_formula(*c);  // its key stays in formulas_ until the keys are next sorted out
    cambiado(columna, fila);
}

Hoja::EscritorFila::EscritorFila(Hoja& h, int fila, int columnas, int fila_igual)
    : h_(h), fila_(fila), fila_igual_(fila_igual >= 1 && fila_igual != fila ? fila_igual : fila - 1) {
    if (fila < 1) return;
    // the cells made as writing the last of them would make them (a row not made yet, when none
    // is asked for, is made by the first cell written)
    if (columnas >= 1) h.celda(columnas, fila, true);
    if (size_t(fila) > h.datos_.size()) return;
    celdas_ = &h.datos_[size_t(fila - 1)];
    h.propia(*celdas_);
    if (fila_igual_ >= 1 && size_t(fila_igual_) <= h.datos_.size()) arriba_ = &h.datos_[size_t(fila_igual_ - 1)];
}

Hoja::EscritorFila::~EscritorFila() {
    if (primera_ > 0) h_.cambiado(Rango{primera_, fila_, ultima_, fila_});
}

Hoja::Celda* Hoja::EscritorFila::celda(int columna) {
    if (fila_ < 1 || columna < 1) return nullptr;
    if (!celdas_ || size_t(columna) > celdas_->size()) {
        // the row made or widened by the sheet (its entry stays where it is)
        Celda* c = h_.celda(columna, fila_, true);
        if (!celdas_) {
            celdas_ = &h_.datos_[size_t(fila_ - 1)];
            if (fila_igual_ >= 1 && size_t(fila_igual_) <= h_.datos_.size()) arriba_ = &h_.datos_[size_t(fila_igual_ - 1)];
        }
        return c;
    }
    return &(*celdas_)[size_t(columna - 1)];
}

void Hoja::EscritorFila::texto(int columna, const QString& texto) {
    Celda* c = celda(columna);
    if (!c) return;
    // the same text as the cell above (or of the row named) is kept once for both
    Celda* encima = arriba_ && size_t(columna) <= arriba_->size() ? const_cast<Celda*>(&(*arriba_)[size_t(columna - 1)]) : nullptr;
    h_.poner_texto(*c, texto, encima);
    c->tipo = texto.isEmpty() ? TipoCelda::Vacia : TipoCelda::Texto;
    h_.soltar_formula(*c);
    escrita(columna);
}

void Hoja::EscritorFila::numero(int columna, double valor) {
    Celda* c = celda(columna);
    if (!c) return;
    h_.soltar_texto(*c);
    c->dato.poner_numero(valor);
    c->tipo = TipoCelda::Numero;
    h_.soltar_formula(*c);
    escrita(columna);
}

void Hoja::EscritorFila::numero_entero(int columna, double valor) {
    numero(columna, valor);
    modificar_estilo(columna, &etiqueta_entero, 0, formato_entero);
}

void Hoja::EscritorFila::fecha(int columna, const QDate& fecha) {
    Celda* c = celda(columna);
    if (!c) return;
    h_.poner_fecha(*c, fecha);
    escrita(columna);
}

void Hoja::EscritorFila::formula(int columna, const FormulaDeFilas& formula) {
    Celda* c = celda(columna);
    if (!c) return;
    if (h_.poner_formula_de_filas(*c, columna, fila_, formula)) escrita(columna);
}

void Hoja::EscritorFila::formula(int columna, const QString& formula) {
    if (fila_ >= 1) h_.escribir_formula(columna, fila_, formula);
}

int Hoja::EscritorFila::indice_estilo(int columna) const {
    return celdas_ && columna >= 1 && size_t(columna) <= celdas_->size() ? (*celdas_)[size_t(columna - 1)].estilo : h_.indice_estilo(columna, fila_);
}

void Hoja::EscritorFila::set_indice_estilo(int desde, int hasta, int indice) {
    if (indice < 0 || size_t(indice) >= h_.estilos_.size() || fila_ < 1) return;
    desde = qMax(1, desde);
    if (desde > hasta) return;
    if (!celdas_ || size_t(hasta) > celdas_->size()) celda(hasta);
    for (int c = desde; c <= hasta; ++c) (*celdas_)[size_t(c - 1)].estilo = indice;
    escrita(desde);
    escrita(hasta);
}

void Hoja::escribir(int columna, int fila, const QVariant& valor) {
    switch (valor.typeId()) {
    case QMetaType::QString: {
        QString s = valor.toString();
        if (s.startsWith(QLatin1Char('=')) && s.size() > 1) escribir_formula(columna, fila, s);
        else escribir_texto(columna, fila, s);
        break;
    }
    case QMetaType::Bool: escribir_casilla(columna, fila, valor.toBool()); break;
    case QMetaType::QDate: escribir_fecha(columna, fila, valor.toDate()); break;
    case QMetaType::QDateTime: escribir_fecha(columna, fila, valor.toDateTime().date()); break;
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::Long:
        escribir_numero(columna, fila, valor.toDouble());
        break;
    default:
        if (valor.isNull() || !valor.isValid()) borrar(columna, fila);
        else escribir_texto(columna, fila, valor.toString());
    }
}

bool Hoja::escribir_imagen(int columna, int fila, const QByteArray& bytes, bool estirar) {
    QImage img;
    if (!img.loadFromData(bytes)) return false;
    Celda* c = celda(columna, fila, true);
    if (!c) return false;
    c->tipo = TipoCelda::Imagen;
    soltar_texto(*c);
    c->dato.vaciar();
    soltar_formula(*c);  // its key stays in formulas_ until the keys are next sorted out
    Extra& x = extras_[clave(columna, fila)];
    QBuffer lector;
    lector.setData(bytes);
    lector.open(QIODevice::ReadOnly);
    const QByteArray formato = QImageReader(&lector).format();
    if (formato == "png" || formato == "jpeg" || formato == "jpg" || formato == "bmp") {
        x.imagen = bytes;
    } else {  // keep a form that every renderer and the workbook accept
        QByteArray png;
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        img.save(&b, "PNG");
        x.imagen = png;
    }
    x.decodificada = img;
    x.estirar = estirar;
    cambiado(columna, fila);
    return true;
}

void Hoja::borrar(int columna, int fila) {
    Celda* c = celda(columna, fila, false);
    if (!c) return;
    soltar_texto(*c);
    c->dato.vaciar();
    c->tipo = TipoCelda::Vacia;
    soltar_formula(*c);  // its key stays in formulas_ until the keys are next sorted out
    auto it = extras_.find(clave(columna, fila));
    if (it != extras_.end()) { it->imagen.clear(); it->decodificada = QImage(); }
    cambiado(columna, fila);
}

}  // namespace morvel
