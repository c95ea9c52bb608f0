// Barcodes of the article labels: the Code 128 generator (ISO/IEC 15417) with its symbol table and
// the Code 39 drawing (ISO/IEC 16388). Both draw on a QPainter, so the screen preview, the printer
// and a PDF share one drawing; the symbol values and module patterns are readable without drawing.
#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QVector>

#include <deque>

class QImage;
class QPainter;

namespace morvel {

// One symbol of the Code 128 table.
class C128 {
public:
    // Widths of the symbol's elements in modules, bar first (six digits, seven for the stop symbol).
    QString Patron() const { return patron_; }
    void set_Patron(const QString& p) { patron_ = p; }
    // The symbol value, 0 to 106.
    int valor() const { return valor_; }
    void set_valor(int v) { valor_ = v; }
    // The set B character of the value (values 0 to 94); empty for 95 to 106.
    QString Codigo() const { return codigo_; }
    void set_Codigo(const QString& c) { codigo_ = c; }

private:
    QString patron_;
    int valor_ = 0;
    QString codigo_;
};

// The symbol table: items in the order they were added, reachable by 1-based position or key.
class colC128 {
public:
    C128& Add(const QString& codigo, const QString& clave = {});
    C128& Item(int indice);                 // 1-based
    C128& Item(const QString& clave);
    const C128& Item(int indice) const;
    int Count() const { return int(items_.size()); }
    void Remove(int indice);                // 1-based
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::deque<C128> items_;
    QHash<QString, int> claves_;
};

class BarCode128 {
public:
    enum Juego { A = 1, B = 2, C = 3 };

    BarCode128();

    // Draws the symbol (a white quiet zone of ten steps on each side, only the trailing one
    // painted) and, with `imprimir_texto`, the code centred under the bars, the three price lines
    // ending at 2000 and the date. The painter's unit is the twip; -1 for x or y starts at the
    // surface's current position, the top left corner of a cleared surface. Returns 0.
    int GenerarBarras(const QString& texto, QPainter& superficie, int juego, double x, double y, double paso, double alto,
                      bool imprimir_texto, const QString& fuente, int tamano, double precio, double iva, const QDate& fecha);
    // The same on a printer (lines five pixels wide, no trailing quiet zone, no date).
    int GenerarBarrasImpresora(const QString& texto, QPainter& impresora, int juego, double x, double y, double paso,
                               double alto, bool imprimir_texto, const QString& fuente, int tamano, double precio, double iva);
    // The element widths of the whole symbol: start, data, check and stop patterns joined.
    QString Barras(const QString& texto, int juego) const;
    // The symbol values of the text in that order (start, data, check, stop).
    QVector<int> valores(const QString& texto, int juego) const;
    // The text to set in a Code 128 barcode font: start character, data, check and stop characters.
    QString texto(const QString& texto, int juego) const;
    // Stores the barcode font name when such a font is installed.
    bool AsignarFuente(const QString& nombre);
    // Gives the painter the barcode font when it is installed.
    bool PonerFuente(QPainter& superficie) const;
    QString Fuente() const { return fuente_; }

    void InicializarTabla();
    const colC128& tabla() const { return tabla_; }
    void set_tabla(const colC128& t) { tabla_ = t; }

private:
    void dibujar(const QString& texto, QPainter& p, int juego, double& x, double& y, double paso, double alto,
                 bool quieta_final, double grosor) const;
    // Gives the painter the text font and returns the left edge of the code centred on the symbol.
    double izquierda_texto(const QString& texto, QPainter& p, int juego, double x, double paso, const QString& fuente,
                           int tamano) const;
    int valor_por_codigo(QChar c) const;

    QString fuente_;
    colC128 tabla_;
};

// ---- Code 39

// The pattern of a character in the label notation: one digit per bar (1 narrow, 2 wide) and a
// blank where the space before the next bar is wide; "" for a character without one. Code 1 is
// the start and code 2 the stop character.
QString patron_codigo39(int codigo);
// The modules of a label as drawn, left to right from the left edge + 5: "1" black, "0" white.
// The text is taken in capitals; characters without a pattern are skipped.
QString modulos_codigo39(const QString& texto);
// Draws the Code 39 label on the picture in pixels: the bars from the top down to the text
// block, which keeps `debajo` text-line heights under them and holds the code, the price lines
// in the amount mask and the date.
void dibujar_codigo39(const QString& texto, QImage& superficie, double precio, double iva, const QDate& fecha, double debajo);

}  // namespace morvel
