#pragma once
// Headless report sheet: the grid that report forms fill cell by cell and that
// the screen view, the printer/PDF renderer and the .xlsx export read.
// Columns and rows are numbered from 1, as in the report grids (A1 = column 1, row 1).

#include <QByteArray>
#include <QColor>
#include <QDate>
#include <QHash>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <type_traits>
#include <memory>
#include <utility>
#include <vector>

class QFont;

namespace morvel {

enum class TipoCelda : quint8 { Vacia, Texto, Numero, Fecha, Casilla, Imagen };
enum class AlineacionH : quint8 { General, Izquierda, Centro, Derecha };
enum class AlineacionV : quint8 { Arriba, Centro, Abajo };
enum class EstiloBorde : quint8 { Ninguno, Fino, Medio, Grueso, Guiones, Puntos, Doble };

struct Borde {
    EstiloBorde estilo = EstiloBorde::Ninguno;
    QColor color;  // invalid: black
    bool operator==(const Borde& o) const { return estilo == o.estilo && color == o.color; }
};

// Formatting of one cell. Cells share these through the sheet's style table.
struct EstiloCelda {
    QString fuente = QStringLiteral("Arial");
    double tamano = 10;
    bool negrita = false;
    bool cursiva = false;
    bool subrayado = false;
    QColor color_texto;  // invalid: default (black)
    QColor color_fondo;  // invalid: no fill
    AlineacionH alineacion_h = AlineacionH::General;
    AlineacionV alineacion_v = AlineacionV::Abajo;
    bool ajustar = false;      // wrap text over several lines
    bool bloqueada = false;    // the user cannot edit the cell (while the sheet is protected)
    QString formato;           // number/date format code in spreadsheet notation ("#,##0.00", "dd/mm/yyyy"); empty: General
    Borde izquierda, derecha, arriba, abajo;

    bool operator==(const EstiloCelda& o) const;
};
size_t qHash(const EstiloCelda& e, size_t seed = 0);

struct Rango {
    int columna1 = 0, fila1 = 0, columna2 = 0, fila2 = 0;
    bool valido() const { return columna1 >= 1 && fila1 >= 1 && columna2 >= columna1 && fila2 >= fila1; }
    bool contiene(int columna, int fila) const {
        return columna >= columna1 && columna <= columna2 && fila >= fila1 && fila <= fila2;
    }
    bool operator==(const Rango& o) const = default;
    // The block that holds this one and `o` (`o` when this one holds nothing).
    void ampliar(const Rango& o) {
        if (!valido()) {
            *this = o;
            return;
        }
        columna1 = qMin(columna1, o.columna1);
        fila1 = qMin(fila1, o.fila1);
        columna2 = qMax(columna2, o.columna2);
        fila2 = qMax(fila2, o.fila2);
    }
};

// Value of a cell as the sheet computes it (formulas evaluated).
struct ValorHoja {
    enum class Tipo : quint8 { Vacio, Numero, Texto, Logico, Error };
    Tipo tipo = Tipo::Vacio;
    double numero = 0;
    QString texto;  // text, or the error code ("#DIV/0!")
    bool logico = false;

    static ValorHoja de_numero(double n) { ValorHoja v; v.tipo = Tipo::Numero; v.numero = n; return v; }
    static ValorHoja de_texto(const QString& t) { ValorHoja v; v.tipo = Tipo::Texto; v.texto = t; return v; }
    static ValorHoja de_logico(bool b) { ValorHoja v; v.tipo = Tipo::Logico; v.logico = b; return v; }
    static ValorHoja de_error(const QString& e) { ValorHoja v; v.tipo = Tipo::Error; v.texto = e; return v; }
    bool es_error() const { return tipo == Tipo::Error; }
};

struct NodoFormula;
struct FormaFormula;

// A text as its sheet keeps it, in the sheet's own storage: its length (-1 for a null text), the
// room it has, how many cells hold it (a sheet never holds 2^30 cells) and whether it is all
// printable ASCII (worked out when a row's height first asks, again after each write), followed
// by its UTF-16 characters.
struct TextoHoja {
    qint32 largo = -1;
    qint32 capacidad = 0;
    quint32 usos : 30 = 1;
    mutable quint32 ascii : 2 = 0;  // 0: not yet known, 1: printable ASCII, 2: not
    const QChar* letras() const { return reinterpret_cast<const QChar*>(this + 1); }
    QChar* letras() { return reinterpret_cast<QChar*>(this + 1); }
    QString copia() const { return largo < 0 ? QString() : QString(letras(), largo); }
};
static_assert(sizeof(TextoHoja) == 12);

// The value stored in a cell, as small as a cell must be (a long report holds millions of
// them): nothing, a text, a number, a day or a check, read back as the QVariant it stands for.
// A text lives in its sheet's storage (which frees all of them at once when the sheet is
// emptied); the sheet gives it and takes it back.
class DatoCelda {
public:
    DatoCelda() noexcept : numero_(0) {}
    void vaciar() { numero_ = 0; clase_ = kNada; }
    void poner_texto(TextoHoja* t) { texto_ = t; clase_ = kTexto; }  // `t` kept by the sheet
    // (a zero is kept without its sign: MariaDB hands a sum that nets to zero as -0, SQLite as 0,
    // and a sheet holds the same figure on both)
    void poner_numero(double n) { numero_ = n + 0.0; clase_ = kNumero; }
    void poner_fecha(const QDate& d) { dia_ = d.toJulianDay(); clase_ = kFecha; }
    void poner_casilla(bool b) { numero_ = 0; marcada_ = b; clase_ = kCasilla; }
    const TextoHoja* texto() const { return clase_ == kTexto ? texto_ : nullptr; }
    TextoHoja* texto() { return clase_ == kTexto ? texto_ : nullptr; }
    QVariant variante() const;
    double toDouble() const { return clase_ == kNumero ? numero_ : variante().toDouble(); }
    QDate toDate() const { return clase_ == kFecha ? QDate::fromJulianDay(dia_) : variante().toDate(); }
    bool toBool() const { return clase_ == kCasilla ? marcada_ : variante().toBool(); }
    QString toString() const { return clase_ == kTexto ? texto_->copia() : variante().toString(); }

private:
    enum : quint8 { kNada, kTexto, kNumero, kFecha, kCasilla };
    union {
        double numero_;
        qint64 dia_;
        bool marcada_;
        TextoHoja* texto_;
    };
    quint8 clase_ = kNada;
};

// The storage of a sheet's cells, formulas and texts: pieces of up to 4 KB cut one after the other
// from blocks taken from the heap, each piece given back kept in a list of its size for the next
// one of that size, and all of it given back at once when the sheet is emptied (a report of a
// hundred thousand rows holds about a million pieces, which freed one by one cost more than
// filling the sheet again). Larger pieces are taken from the heap one by one.
class AlmacenHoja {
public:
    AlmacenHoja() = default;
    ~AlmacenHoja() { vaciar(); }
    AlmacenHoja(const AlmacenHoja&) = delete;
    AlmacenHoja& operator=(const AlmacenHoja&) = delete;
    // The size a request of `bytes` is given (a multiple of 8; the whole of it can be used).
    static size_t medida(size_t bytes) { return ((bytes < 8 ? 8 : bytes) + 7) & ~size_t(7); }
    // 8-aligned, `medida(bytes)` long
    void* tomar(size_t bytes) {
        const size_t m = medida(bytes);
        if (m <= kMayorPieza) {
            if (void* p = libres_[m / 8]) {
                libres_[m / 8] = *static_cast<void**>(p);
                return p;
            }
            if (m <= queda_) {
                void* p = libre_;
                libre_ += m;
                queda_ -= m;
                return p;
            }
        }
        return tomar_aparte(m);
    }
    // `bytes` as asked (or as `medida` gave)
    void soltar(void* p, size_t bytes) {
        if (!p) return;
        const size_t m = medida(bytes);
        if (m > kMayorPieza) return soltar_grande(p);
        guardar_libre(p, m / 8);
    }
    void vaciar();                         // everything given back to the system
    // A text stored: in `t` when it has room and no other cell holds it (or a new one, `t` given
    // back); null `t` for none. When `igual` holds the same text, that one is shared instead (a
    // report repeats a column's text row after row).
    TextoHoja* poner_texto(TextoHoja* t, const QString& texto, TextoHoja* igual = nullptr);
    void soltar_texto(TextoHoja* t) {
        if (t && --t->usos == 0) soltar(t, sizeof(TextoHoja) + 2 * size_t(t->capacidad));
    }

private:
    static constexpr size_t kMayorPieza = 4096;
    // A piece from a new block (what the current one has left kept for a piece of its size), or
    // a larger piece.
    void* tomar_aparte(size_t m);
    void soltar_grande(void* p);
    static constexpr size_t kListas = kMayorPieza / 8 + 1;
    void* libres_[kListas] = {};  // by size / 8: the pieces given back, each holding the next
    // by bit, the lists a piece was ever put on since the storage was last emptied (the only ones
    // emptying must reset: a sheet uses few of the sizes)
    quint64 listas_usadas_[(kListas + 63) / 64] = {};
    void guardar_libre(void* p, size_t lista) {
        *static_cast<void**>(p) = libres_[lista];
        libres_[lista] = p;
        listas_usadas_[lista / 64] |= quint64(1) << (lista % 64);
    }
    char* libre_ = nullptr;                   // what the current block has left
    size_t queda_ = 0;
    std::vector<std::pair<char*, size_t>> bloques_;  // the blocks, in the order taken, with their sizes
    size_t proximo_bloque_ = 0;               // the size of the next block (0: the first one's)
    // a larger piece follows its links to the others
    struct Grande {
        Grande* anterior;
        Grande* siguiente;
    };
    Grande* grandes_ = nullptr;
};

// A formula of one of the two shapes reports write by the thousand, kept without a tree: plain
// numbers ("=125.5", "=-0.25", "=-3/36.5") and cell references joined by + and - ("=H7+F8-G8"),
// or two of them multiplied or divided ("=D8*E8").
// It computes as the tree the full reading builds of its text.
struct FormulaCompacta {
    enum class Clase : quint8 { Ninguna, Numeros, Referencias };
    static constexpr int kMaxReferencias = 4;
    Clase clase = Clase::Ninguna;
    bool menos = false;    // numbers: the first one negated
    char operador = 0;     // numbers: the operator between the two, 0 when there is one number
    quint8 cuantas = 0;    // references: how many
    char signos[kMaxReferencias] = {};  // references: the operator before each one (the first has none)
    quint8 absolutos[kMaxReferencias] = {};  // bit 0 column, bit 1 row
    double numeros[2] = {0, 0};
    int columnas[kMaxReferencias] = {}, filas[kMaxReferencias] = {};
};

// Page set-up and print options of a sheet.
struct ConfigImpresion {
    int papel = 1;                    // paper-size code of the printer (1 letter, 5 legal, 9 A4)
    bool horizontal = false;          // landscape
    double margen_izquierdo = 10, margen_derecho = 10, margen_superior = 10, margen_inferior = 15;  // mm
    int filas_titulo = 0;             // rows repeated at the top of every page
    bool ajustar_ancho = false;       // scale so that all columns fit the page width
    double escala = 1.0;              // print scale when not fitting
    QString encabezado;               // header and footer texts: /l /c /r align, /p page, /pc page count
    QString pie = QStringLiteral("/l Página /p de /pc");
    QString nombre_trabajo;           // print job name
    bool imprimir_encabezados_filas = false;
    bool imprimir_encabezados_columnas = false;
    bool imprimir_cuadricula = false;
    bool imprimir_borde = false;
    bool imprimir_color = true;
};

struct PlantillaFilas;

// A formula that a report writes on row after row, the same but for the rows its references
// name, which follow the row it stands on as in a formula copied down a column ("=E8*1.16" on row
// 8, "=E9*1.16" on row 9; a row marked "$" stays). Read once: each cell gets the text and the
// tree the text would give, without reading the text again.
class FormulaDeFilas {
public:
    // `formula` as it stands on row `fila` (the "=" optional, as for Hoja::escribir_formula)
    FormulaDeFilas(const QString& formula, int fila);
    ~FormulaDeFilas();
    FormulaDeFilas(const FormulaDeFilas&) = delete;
    FormulaDeFilas& operator=(const FormulaDeFilas&) = delete;
    // False when the text does not read as a formula: its references are not known, and it is
    // written as it is on every row.
    bool leida() const { return forma_ != nullptr; }

private:
    friend class Hoja;
    QString texto_;
    int fila_ = 0;
    std::unique_ptr<FormaFormula> forma_;  // null: each row's text is read as any formula is
    std::vector<bool> fijas_;              // by reference row: marked "$"
    std::vector<int> filas_;               // by reference row: its number on `fila_`
    bool alguna_fija_ = false;
    // with no row marked "$" and a tree of its own: its text by the places of its rows, kept by
    // the sheets whose cells hold it instead of a text of their own
    std::shared_ptr<const PlantillaFilas> plantilla_;
};

class ObservadorHoja {
public:
    virtual ~ObservadorHoja() = default;
    virtual void hoja_celdas_cambiadas(const Rango& rango) = 0;
    virtual void hoja_estructura_cambiada() = 0;
};

class Hoja {
public:
    Hoja();
    ~Hoja();
    Hoja(const Hoja&) = delete;
    Hoja& operator=(const Hoja&) = delete;

    // Size. Writing beyond the size grows it.
    int filas() const { return filas_; }
    int columnas() const { return columnas_; }
    // Rows / columns beyond n are dropped. Growing, or sizing a sheet that holds nothing there (as
    // limpiar leaves it, before a report's next rows), only sets the count: inline, so that a
    // report emptying its sheet does not run the dropping code, seldom in the caches by then.
    void set_filas(int n) {
        if ((n >= filas_ && size_t(n) >= datos_.size()) || nada_en_filas()) {
            filas_ = qMax(0, n);
            estructura_cambiada();
        } else {
            quitar_filas(n);
        }
    }
    void set_columnas(int n) {
        if (n >= columnas_ || nada_en_columnas()) {
            columnas_ = qMax(0, n);
            estructura_cambiada();
        } else {
            quitar_columnas(n);
        }
    }
    void limpiar();              // empties every cell, span and setting except the size
    // Last row / column that holds anything (0 when none).
    int ultima_fila_usada() const;
    int ultima_columna_usada() const;

    // Writing values. A formula starts with "=" (the "=" is optional for escribir_formula).
    void escribir_texto(int columna, int fila, const QString& texto);
    void escribir_numero(int columna, int fila, double valor);
    // A whole number (a running number, a document number, an id, a count of days): a number
    // cell in the format "0", so the sheet's number form gives it no decimals.
    void escribir_numero_entero(int columna, int fila, double valor);
    void escribir_fecha(int columna, int fila, const QDate& fecha);
    void escribir_casilla(int columna, int fila, bool marcada);
    void escribir_formula(int columna, int fila, const QString& formula);
    // The formula as written on `fila` (the same cell as escribir_formula of its text there).
    void escribir_formula(int columna, int fila, const FormulaDeFilas& formula);
    // Writes a value by its type (QString, numbers, QDate, bool; a text starting with "=" is a formula).
    void escribir(int columna, int fila, const QVariant& valor);
    // The cells of one row written together (below the class).
    class EscritorFila;
    // A picture cell: the bytes of a picture file, stretched over the cell (or its span); with
    // `estirar` false, centred in it at its own size (smaller, in proportion, when it does not fit).
    bool escribir_imagen(int columna, int fila, const QByteArray& bytes_imagen, bool estirar = true);
    void borrar(int columna, int fila);

    TipoCelda tipo(int columna, int fila) const;
    bool es_formula(int columna, int fila) const;
    QString formula(int columna, int fila) const;          // with the leading "="
    ValorHoja valor(int columna, int fila) const;           // computed value
    QVariant dato(int columna, int fila) const;             // stored value: text, double, QDate, bool
    double numero(int columna, int fila) const;             // computed value as a number (0 when not one)
    QString texto(int columna, int fila) const;             // the text shown: formatted value
    QByteArray imagen(int columna, int fila) const;
    QImage imagen_decodificada(int columna, int fila) const;
    bool imagen_estirada(int columna, int fila) const;
    // Where a picture cell's picture is drawn in `celda` (the cell or its span): the whole of it
    // when stretched; else centred at the picture's own size, `por_pixel` units for each of its
    // pixels at 96 dpi, made smaller in proportion when it does not fit.
    static QRectF rect_imagen(const QImage& imagen, const QRectF& celda, bool estirada, double por_pixel);

    // Drop-down choices of a cell: one text with the items separated by tabs.
    void set_lista(int columna, int fila, const QString& lista_tabulada);
    QString lista(int columna, int fila) const;

    // Note of a cell: a remark shown when the pointer rests on the cell. An empty text removes it.
    void set_nota(int columna, int fila, const QString& nota);
    QString nota(int columna, int fila) const;

    // Formatting.
    const EstiloCelda& estilo(int columna, int fila) const;
    void set_estilo(int columna, int fila, const EstiloCelda& e);
    void set_estilo(const Rango& r, const EstiloCelda& e);
    template <class F> void modificar_estilo(int columna, int fila, F&& f) {
        EstiloCelda e = estilo(columna, fila);
        f(e);
        set_estilo(columna, fila, e);
    }
    template <class F> void modificar_estilo(const Rango& r, F&& f) {
        for (int fi = r.fila1; fi <= r.fila2; ++fi)
            for (int c = r.columna1; c <= r.columna2; ++c) modificar_estilo(c, fi, f);
    }
    void set_formato(int columna, int fila, const QString& formato);
    void set_bloqueada(int columna, int fila, bool bloqueada);
    bool bloqueada(int columna, int fila) const { return estilo(columna, fila).bloqueada; }
    // Borders around every cell of the range (rejilla) or around the block (contorno).
    void set_bordes(const Rango& r, EstiloBorde b, bool rejilla = true, const QColor& color = QColor());
    int indice_estilo(int columna, int fila) const;
    // The index of a style in the sheet's table, added when new; and a style by its index given
    // to every cell of a range (a report that restyles many cells alike looks the style up once).
    int registrar_estilo(const EstiloCelda& e);
    void set_indice_estilo(const Rango& r, int indice);
    const EstiloCelda& estilo_por_indice(int indice) const { return estilos_[size_t(indice)]; }
    int cantidad_estilos() const { return int(estilos_.size()); }
    // The index of the style that `cambiar` makes of the style at `indice`, worked out once per
    // sheet: a writer that gives thousands of cells the same change names it by `etiqueta` (the
    // address of something of its own) and `variante` (its parameters), and the same names must
    // always make the same change. The table only grows and its styles never change, so what was
    // worked out stays right.
    template <class F> int estilo_derivado(int indice, const void* etiqueta, quint64 variante, F&& cambiar) {
        int i = buscar_derivado(indice, etiqueta, variante);
        if (i < 0) {
            EstiloCelda e = estilos_[size_t(indice)];
            cambiar(e);
            i = registrar_estilo(e);
            guardar_derivado(indice, etiqueta, variante, i);
        }
        return i;
    }
    // One cell's style by its index.
    void set_indice_estilo(int columna, int fila, int indice);
    // The styles of a row's first `n` cells at once, by their indices (a report that repeats a
    // layout gives each row those of its model row); nothing when one is not in the table. A row
    // not made yet is given room for those cells only (a model row's cells are all it holds).
    void set_indices_estilo_fila(int fila, const int* indices, int n);
    // Row `hacia` made what row `desde` holds: each of its cells with the same value, style,
    // formula (its text), picture, list and note, a text kept once for both rows (a report that
    // repeats a layout copies the rows that are the same in every copy); what `hacia` held goes,
    // and the sheet grows to hold it. Its height and whether it is hidden are not copied. A row
    // without formulas is not copied cell by cell: both rows hold the same cells until either is
    // written, and the one written first takes a copy of its own.
    void copiar_fila(int desde, int hacia);
    // modificar_estilo for a change named as estilo_derivado names it: worked out once per style.
    template <class F> void modificar_estilo(int columna, int fila, const void* etiqueta, quint64 variante, F&& f) {
        Celda* c = celda(columna, fila, true);
        if (!c) return set_indice_estilo(columna, fila, estilo_derivado(0, etiqueta, variante, std::forward<F>(f)));
        c->estilo = estilo_derivado(c->estilo, etiqueta, variante, std::forward<F>(f));  // (the table grows, not the cells)
        cambiado(columna, fila);
    }
    // Every cell of the range locked (cells not yet written are made, with the locked default
    // style); each style's locked form is looked up once.
    void bloquear_celdas(const Rango& r);

    // Spans: a block shown as one cell; the value is that of its top-left cell.
    void unir(int columna, int fila, int columnas, int filas);
    // unir of each span in their order, moved `filas` rows down, and the change told once (a report
    // that repeats a layout gives each copy the spans of the first one).
    void unir_varios(const std::vector<Rango>& uniones, int filas = 0);
    void separar(int columna, int fila);
    const std::vector<Rango>& uniones() const { return uniones_; }
    const Rango* union_en(int columna, int fila) const;  // the span covering the cell, or null

    // Rows and columns. Widths are in characters (spreadsheet units), heights in points.
    static constexpr double ancho_predeterminado = 8.43;
    static constexpr double alto_predeterminado = 15.0;
    void set_ancho_columna(int columna, double caracteres);
    double ancho_columna(int columna) const;
    void set_alto_fila(int fila, double puntos);
    double alto_fila(int fila) const {
        if (fila == alto_pendiente_.fila) medir_alto_pendiente();
        const double a = alto_guardado(fila);
        return a >= 0 ? a : alto_predeterminado;
    }
    bool alto_fila_fijado(int fila) const { return alto_guardado(fila) >= 0; }
    // The row's height set to what its texts need as they stand now plus `extra`: the same as
    // set_alto_fila(fila, alto_necesario_fila(fila) + extra), measured once, when the height is
    // first read or another row's is set this way (a report sets it after each wrapped cell it
    // writes on a row, and only the last one counts). The row's cells as they stand are kept
    // for it, so that what is written to them afterwards does not count.
    void set_alto_fila_necesario(int fila, double extra = 0);
    void ocultar_columna(int columna, bool oculta = true);
    bool columna_oculta(int columna) const;
    void ocultar_fila(int fila, bool oculta = true);
    bool fila_oculta(int fila) const;
    // Height in points that the wrapped texts of a row need with their fonts.
    double alto_necesario_fila(int fila) const;
    static double ancho_en_puntos(double caracteres);

    // Width in points that the texts of a column need with their fonts, measured at most on
    // `filas_max` rows: cells of that column alone (not spanned, not wrapped, not pictures or
    // check boxes). A left-aligned text may run over the empty cells to its right, as on a
    // spreadsheet, so only what does not fit over them counts. 0 when nothing needs room.
    // With `sin_textos` only the numbers, dates and results that are not texts count (what
    // cannot wrap).
    double ancho_necesario_columna(int columna, int filas_max = 3000, bool sin_textos = false) const;
    // Both figures of ancho_necesario_columna at once, and the width in points of the widest
    // plain text of those cells (a text cell, not a formula's result), without margins and
    // before it runs over its neighbours.
    struct AnchosColumna {
        double sin_textos = 0, todos = 0, mayor_texto = 0;
    };
    AnchosColumna anchos_columna(int columna, int filas_max = 3000) const;
    // anchos_columna of several columns (in their order) in one pass over the rows.
    std::vector<AnchosColumna> anchos_columnas(const std::vector<int>& columnas, int filas_max = 3000) const;
    // Width in points of a text in the font of a cell's style, measured at 72 dots per inch.
    double ancho_texto(const EstiloCelda& e, const QString& texto) const;
    // Height in points of a text in the font of a cell's style laid out `ancho` points wide and
    // wrapped at words, measured as ancho_texto (each font's metrics built once, heights kept).
    double alto_texto_ajustado(const EstiloCelda& e, const QString& texto, double ancho) const;
    // Whether the text of a cell, `necesario` points wide with its margins, fits in its column and
    // the empty cells to its right that are not in a span (only a text aligned to the left or by
    // default runs over them), the columns `anchos[c]` points wide (index 0 unused), within half a
    // point.
    bool cabe_a_la_derecha(const std::vector<double>& anchos, int columna, int fila, double necesario) const;
    // The heights rows 1 to `filas` print at (index 0 unused), their columns `anchos[c]` points
    // wide: each row's own height, or more where a text cell, not in a span, needs its text wrapped
    // at words in its column's room less the margins (plus 2 points): a text of a wrapping style
    // always; another when it is wider than that room (by more than half a point) and does not fit
    // over its neighbours (cabe_a_la_derecha). On the first `filas_medidas` rows only the columns
    // `revisar` are looked at, and a text that does not wrap only where the column's widest plain
    // text `mayor_texto[c]` does not fit; on the rows beyond, every column up to the sheet's
    // width. Hidden rows keep their own height. Each row is read once from the storage.
    std::vector<double> altos_impresion(const std::vector<double>& anchos, const std::vector<double>& mayor_texto,
                                        const std::vector<int>& revisar, int filas, int filas_medidas) const;

    // Headings of the screen view. A list grid names its columns (the titles replace the
    // letters, and the row numbers are not shown); a sheet that writes its own titles hides
    // both the letters and the row numbers. limpiar() keeps them: they belong to the grid.
    void set_titulo_columna(int columna, const QString& titulo);
    void set_titulos_columnas(const QStringList& titulos);  // from column 1
    QString titulo_columna(int columna) const { return titulos_.value(columna); }
    bool tiene_titulos_columnas() const { return !titulos_.isEmpty(); }
    void set_encabezados_visibles(bool visibles);
    bool encabezados_visibles() const { return encabezados_visibles_; }
    // The area of the screen view beyond the last row and column painted in the colour of the
    // form that shows the sheet (its window colour) instead of the view's base colour.
    // limpiar() keeps it: it belongs to the grid.
    void set_area_color_formulario(bool si);
    bool area_color_formulario() const { return area_color_formulario_; }

    void set_filas_fijas(int n);
    int filas_fijas() const { return filas_fijas_; }
    void set_columnas_fijas(int n);
    int columnas_fijas() const { return columnas_fijas_; }

    // Page breaks: a break before the given row.
    void agregar_salto_pagina(int fila);
    void quitar_saltos_pagina() { saltos_.clear(); }
    const std::vector<int>& saltos_pagina() const { return saltos_; }

    ConfigImpresion& impresion() { return impresion_; }
    const ConfigImpresion& impresion() const { return impresion_; }

    // Protection: locked cells cannot be edited while the sheet is protected.
    void set_protegida(bool p) { protegida_ = p; }
    bool protegida() const { return protegida_; }
    bool editable(int columna, int fila) const { return !(protegida_ && bloqueada(columna, fila)) && tipo(columna, fila) != TipoCelda::Imagen; }

    // Current cell and the user's block selection.
    void set_celda_actual(int columna, int fila);
    int columna_actual() const { return columna_actual_; }
    int fila_actual() const { return fila_actual_; }
    void set_seleccion(const Rango& r) { seleccion_ = r; }
    Rango seleccion() const { return seleccion_; }

    // Regional number form used for shown texts.
    QChar separador_decimal() const { return decimal_; }
    QChar separador_miles() const { return miles_; }
    void set_separadores(QChar decimal, QChar miles) {
        medir_alto_pendiente();
        decimal_ = decimal;
        miles_ = miles;
    }
    // The sheet's number form: the format of a number (a stored one or a formula's) whose cell
    // has no format of its own; empty: General. limpiar() keeps it, as it keeps the separators.
    const QString& formato_numeros() const { return formato_numeros_; }
    void set_formato_numeros(const QString& formato);
    // The format a number in a cell of style `e` is shown in: its own, else the sheet's.
    const QString& formato_numero(const EstiloCelda& e) const { return e.formato.isEmpty() ? formato_numeros_ : e.formato; }

    void agregar_observador(ObservadorHoja* o);
    void quitar_observador(ObservadorHoja* o);
    // While one lives, the listeners are not told of each cell written: when the last one goes,
    // they are told once of the block that holds every cell changed meanwhile and once of a
    // change of structure, if there was one (a report writes its cells by the hundred thousand;
    // a listener keeps only the block and the mark of what changed).
    class AvisosJuntos {
    public:
        explicit AvisosJuntos(Hoja& h) : hoja_(h) { ++hoja_.juntando_; }
        ~AvisosJuntos() { hoja_.soltar_avisos(); }
        AvisosJuntos(const AvisosJuntos&) = delete;
        AvisosJuntos& operator=(const AvisosJuntos&) = delete;

    private:
        Hoja& hoja_;
    };

    // For the formula engine.
    ValorHoja evaluar_celda(int columna, int fila) const;
    // Adds to `suma` the numbers of the block's cells in row order, as a sum over the block takes
    // them (numbers and dates; texts, check boxes and empty cells left out); false at the first
    // error, given in `error`.
    bool sumar_numeros(const Rango& r, double& suma, ValorHoja& error) const;
    std::shared_ptr<const NodoFormula> arbol_formula(int columna, int fila) const;

private:
    // A formula with its text and its last computed value. Most cells hold none: they keep it
    // apart, so that a cell stays small (a long report holds millions of them). It lives in the
    // sheet's storage, as its texts do; its tree, when it has one, in `arboles_`.
    struct FormulaCelda {
        int arbol = -1;  // index in arboles_; -1 for a compact formula
        int filas_movidas = 0;  // the tree's references stand this many rows further down
        int plantilla = -1;  // index in plantillas_ of the text moved by filas_movidas, when `texto` is null
        TextoHoja* texto = nullptr;
        // the compact form of a formula without a tree, right after this in the same piece of
        // the sheet's storage (a formula with a tree, as one copied down, takes half the room)
        FormulaCompacta* compacta = nullptr;
        mutable quint64 generacion = 0;
        // the last computed value (its text, for a text or an error, in the sheet's storage)
        mutable ValorHoja::Tipo cache_tipo = ValorHoja::Tipo::Vacio;
        mutable bool cache_logico = false;
        mutable bool evaluando = false;
        mutable double cache_numero = 0;
        mutable TextoHoja* cache_texto = nullptr;
    };
    // 24 bytes: the type and the style lie in the room the value leaves.
    struct Celda {
        [[no_unique_address]] DatoCelda dato;
        TipoCelda tipo = TipoCelda::Vacia;
        int estilo = 0;
        FormulaCelda* formula = nullptr;
    };
    static_assert(sizeof(Celda) <= 24);
    static_assert(std::is_trivially_destructible_v<Celda> && std::is_trivially_copyable_v<Celda>);
    static_assert(std::is_trivially_destructible_v<FormulaCelda> && std::is_trivially_destructible_v<FormulaCompacta>);
    static_assert(sizeof(FormulaCelda) % alignof(FormulaCompacta) == 0);
    // A row's cells, in the sheet's storage: its own (`capacidad` of them, `cuantas` in use), or
    // the cells that rows copied from one another hold together (`capacidad` 0), which are given
    // to a row of its own before any of them is written (propia).
    struct FilaDatos {
        Celda* celdas = nullptr;
        quint32 cuantas = 0, capacidad = 0;
        bool compartida() const { return capacidad == 0 && celdas; }
        size_t size() const { return cuantas; }
        Celda& operator[](size_t i) { return celdas[i]; }
        const Celda& operator[](size_t i) const { return celdas[i]; }
        Celda* begin() { return celdas; }
        Celda* end() { return celdas + cuantas; }
        const Celda* begin() const { return celdas; }
        const Celda* end() const { return celdas + cuantas; }
    };
    struct Extra { QByteArray imagen; QImage decodificada; QString lista; QString nota; bool estirar = true; };

    Celda* celda(int columna, int fila, bool crear);
    // Cells held by several rows, after a head that counts the rows (and, as a row's own cells,
    // the texts held once for all of them).
    struct CeldasCompartidas {
        quint32 filas;
        quint32 cuantas;
    };
    static_assert(sizeof(CeldasCompartidas) % alignof(Celda) == 0);
    static CeldasCompartidas* cabecera(const FilaDatos& fila) {
        return reinterpret_cast<CeldasCompartidas*>(reinterpret_cast<char*>(fila.celdas) - sizeof(CeldasCompartidas));
    }
    // The row's cells its own to be written: those it shares with other rows copied (each text
    // held once more), the shared ones let go.
    void propia(FilaDatos& fila) {
        if (fila.compartida()) copiar_compartidas(fila);
    }
    void copiar_compartidas(FilaDatos& fila);
    // A row's hold on the cells it shares let go (the cells and their texts given back with the
    // last row); the row left empty.
    void soltar_compartidas(FilaDatos& fila);
    // A row made `n` cells long at least (new cells empty), with room for the sheet's width (with
    // `justa`, a row without room yet gets room for its `n` cells only).
    void ensanchar_fila(FilaDatos& fila, size_t n, bool justa = false);
    // A row cut to `n` cells, what the cells beyond held given back.
    void recortar_fila(FilaDatos& fila, size_t n);
    // Every row from `n` on dropped at once: the storage emptied and the cells of the first `n`
    // rows (their texts, formulas, trees and computed values) written into it again.
    void quitar_filas_de_una_vez(size_t n);
    // A cell's text set, or given back to the storage (before the cell takes another value or
    // goes); a cell's formula given back.
    void poner_texto(Celda& c, const QString& texto, Celda* arriba = nullptr);
    void soltar_texto(Celda& c);
    void soltar_formula(Celda& c);
    // A cell given the day `fecha` (empty when it is not valid) as escribir_fecha gives it, with
    // the dated form of its style when that has no format: true when the style changed. The
    // change is not told.
    bool poner_fecha(Celda& c, const QDate& fecha);
    // A new formula of the sheet's storage, with a copy of `compacta` when one is given.
    FormulaCelda* nueva_formula(const FormulaCompacta* compacta = nullptr);
    // The compact form of a formula without a tree (an empty one when it has none).
    static const FormulaCompacta& compacta_de(const FormulaCelda& f);
    // A cell given the formula `f` (with its "=", without blanks at its ends), its compact form or
    // tree as read. The change is not told (the caller tells it).
    // With `plantilla` (an index in plantillas_) the text is not kept: it is that one moved by
    // `filas_movidas` rows, and `f` is not read.
    void poner_formula(Celda& c, int columna, int fila, const QString& f, const FormulaCompacta& compacta,
                       std::shared_ptr<const NodoFormula> arbol, int filas_movidas = 0, int plantilla = -1);
    // The index in plantillas_ of a formula copied down (added when new).
    int indice_plantilla(const std::shared_ptr<const PlantillaFilas>& p);
    // escribir_formula of a formula copied down, on its cell `c`; false when the formula was
    // written another way (by escribir_formula of its text, which told the change), true when
    // the change is still to be told.
    bool poner_formula_de_filas(Celda& c, int columna, int fila, const FormulaDeFilas& formula);
    const Celda* celda(int columna, int fila) const;
    void asegurar_tamano(int columna, int fila);
    // a cell or a block changed: a new generation, and the listeners told (or the block kept while
    // AvisosJuntos lives); with no listener and nothing kept, only the generation
    void cambiado(int columna, int fila) {
        if (juntando_ == 0 && observadores_.empty()) ++generacion_;
        else cambiado_avisando(columna, fila);
    }
    void cambiado_avisando(int columna, int fila);
    void cambiado(const Rango& r);
    void estructura_cambiada() {
        ++generacion_;
        if (juntando_ > 0) estructura_juntada_ = true;
        else if (!observadores_.empty()) avisar_estructura();
    }
    void avisar_estructura();
    // set_filas / set_columnas below the current count: what the rows or columns dropped hold
    // given back (the count set, the change told)
    void quitar_filas(int n);
    void quitar_columnas(int n);
    // nothing a row count bounds (cells, spans, heights, hidden rows, page breaks, formulas, a
    // height to measure) / nothing a column count bounds
    bool nada_en_filas() const {
        return datos_.empty() && uniones_.empty() && altos_.empty() && filas_ocultas_.isEmpty() && saltos_.empty() &&
               formulas_.empty() && alto_pendiente_.fila == 0;
    }
    bool nada_en_columnas() const { return datos_.empty() && formulas_.empty() && alto_pendiente_.fila == 0; }
    static quint64 clave(int columna, int fila) { return (quint64(quint32(fila)) << 32) | quint32(columna); }

    mutable AlmacenHoja almacen_;  // the cells' rows, formulas and texts (and the formulas' computed texts)
    std::vector<FilaDatos> datos_;
    std::vector<std::shared_ptr<const NodoFormula>> arboles_;  // the trees of the formula cells
    std::vector<int> arboles_libres_;                          // their slots given back
    std::vector<std::shared_ptr<const PlantillaFilas>> plantillas_;  // the texts of the formulas copied down
    std::vector<EstiloCelda> estilos_;
    QHash<EstiloCelda, int> indice_estilos_;
    int recientes_[4] = {0, 0, 0, 0};  // the styles looked up last, tried before the table
    int reciente_ = 0;
    struct ClaveDerivado {
        const void* etiqueta;
        quint64 variante;
        int indice;
        bool operator==(const ClaveDerivado& o) const { return etiqueta == o.etiqueta && variante == o.variante && indice == o.indice; }
    };
    friend size_t qHash(const ClaveDerivado& k, size_t seed) { return qHashMulti(seed, k.etiqueta, k.variante, k.indice); }
    int buscar_derivado(int indice, const void* etiqueta, quint64 variante);
    void guardar_derivado(int indice, const void* etiqueta, quint64 variante, int resultado);
    QHash<ClaveDerivado, int> derivados_;
    // The derivations met, each in a slot of its own by a quick hash, tried before the table
    // (a bordered report asks for thousands of them, a few hundred distinct).
    struct DerivadoReciente { ClaveDerivado clave{nullptr, 0, -1}; int resultado = 0; };
    std::vector<DerivadoReciente> derivados_directos_;
    DerivadoReciente& derivado_directo(const ClaveDerivado& k);
    std::vector<Rango> uniones_;
    // The spans by row: for each row, the index in uniones_ of each span that covers it (a report
    // may hold a hundred thousand spans of a few cells each; a row holds very few, and their
    // columns are read from the spans themselves).
    // Kept as one list per row, linked through `siguiente` in a single table (-1 ends a list):
    // the spans of a row never overlap, so their order does not matter.
    struct TramoUnido { int indice, siguiente; };
    std::vector<int> primer_tramo_;     // by row: its first span, or -1
    std::vector<TramoUnido> tramos_;
    void indexar_union(int indice);
    // the span `r` added as unir adds it, replacing those it overlaps (the size and the change left to the caller)
    void agregar_union(const Rango& r);
    void indexar_uniones();
    QHash<quint64, Extra> extras_;
    QHash<int, double> anchos_;
    // The heights set, by row from row 1 (negative: none), up to the last row given one: one
    // block however many rows have a height (a report sets one every few rows), read by index.
    mutable std::vector<double> altos_;
    double alto_guardado(int fila) const { return fila >= 1 && size_t(fila) <= altos_.size() ? altos_[size_t(fila - 1)] : -1; }
    void guardar_alto(int fila, double puntos) const;
    QHash<int, bool> columnas_ocultas_;
    QHash<int, bool> filas_ocultas_;
    QHash<int, QString> titulos_;
    bool encabezados_visibles_ = true;
    std::vector<int> saltos_;
    // The cells holding formulas, by row. A key is added as a cell gets a formula (a report writes
    // row after row, so it usually goes last) and left there when the formula goes: the cell is
    // looked at when the keys are walked. Keys added out of order, repeated or left are sorted
    // out before the next walk (one block for every formula, where a tree of them took one each).
    mutable std::vector<quint64> formulas_;
    mutable bool formulas_desordenadas_ = false;
    void agregar_formula(quint64 k);
    void ordenar_formulas() const;
    struct FormulaReciente { QString texto; std::shared_ptr<const NodoFormula> arbol; };
    FormulaReciente formulas_recientes_[4];  // the formulas written last, with their trees
    int formula_reciente_ = 0;
    ConfigImpresion impresion_;
    std::vector<ObservadorHoja*> observadores_;
    int juntando_ = 0;                 // AvisosJuntos alive
    Rango juntado_;                    // the cells changed meanwhile (invalid: none)
    bool estructura_juntada_ = false;  // and whether the structure changed
    void soltar_avisos();
    int filas_ = 0, columnas_ = 0;
    int filas_fijas_ = 0, columnas_fijas_ = 0;
    int columna_actual_ = 1, fila_actual_ = 1;
    Rango seleccion_;
    bool protegida_ = true;
    QChar decimal_ = QLatin1Char(','), miles_ = QLatin1Char('.');
    QString formato_numeros_;
    bool area_color_formulario_ = false;
    quint64 generacion_ = 1;
    mutable quint64 generacion_repaso_ = 0;
    mutable int profundidad_ = 0;
    // What a row's height needs of each style, by index, worked out on first use (a style never
    // changes once in the table): its font's line, whether it wraps, and whether its number format
    // is plain ASCII without sections.
    struct AltoEstilo {
        double linea = -1;  // -1: not yet worked out
        double margen = 0;  // room a wrapped one-line text must leave free (its font's line height and a point)
        bool ajustar = false;
        bool formato_simple = false;
        bool numero_simple = false;  // so is the format its numbers are shown in (the sheet's, when it has none)
    };
    mutable std::vector<AltoEstilo> altos_estilos_;
    const AltoEstilo& alto_estilo(int indice) const {
        if (size_t(indice) < altos_estilos_.size() && altos_estilos_[size_t(indice)].linea >= 0) return altos_estilos_[size_t(indice)];
        return preparar_alto_estilo(indice);
    }
    const AltoEstilo& preparar_alto_estilo(int indice) const;
    // The text shown by a cell that holds no formula.
    QString texto_sin_formula(const Celda& c) const;
    // alto_necesario_fila of the row `fila` holding the cells `celdas` (its first `n`).
    double alto_necesario_celdas(int fila, const Celda* celdas, int n) const;
    // The height set_alto_fila_necesario left to measure: its row (0: none), its extra and a copy
    // of the row's cells then, each text held for it in the storage.
    struct AltoPendiente {
        int fila = 0;
        double extra = 0;
        std::vector<Celda> celdas;
    };
    mutable AltoPendiente alto_pendiente_;
    // it measured and set (before what it depends on changes: the widths, spans, separators,
    // size); or dropped, its texts given back
    void medir_alto_pendiente() const {
        if (alto_pendiente_.fila != 0) medir_alto_pendiente_ahora();
    }
    void medir_alto_pendiente_ahora() const;
    void descartar_alto_pendiente() const {
        if (alto_pendiente_.fila != 0 || !alto_pendiente_.celdas.empty()) descartar_alto_pendiente_ahora();
    }
    void descartar_alto_pendiente_ahora() const;
};

// The cells of one row written as escribir_texto, escribir_numero, escribir_fecha,
// escribir_formula, set_indice_estilo and modificar_estilo write them, with the row looked up
// and made wide enough once for all of them and the change told once, when the writer goes, as
// the block of the cells written (a list writes thousands of rows of a few cells each). Nothing
// else is written to the sheet while it lives.
class Hoja::EscritorFila {
public:
    // the row's first `columnas` cells made at once, the sheet grown to hold them; a text the same
    // as the one in its column of row `fila_igual` (by default the row above) kept once for both
    // (a report that repeats a layout names the row of the first copy)
    EscritorFila(Hoja& h, int fila, int columnas, int fila_igual = 0);
    ~EscritorFila();
    EscritorFila(const EscritorFila&) = delete;
    EscritorFila& operator=(const EscritorFila&) = delete;
    void texto(int columna, const QString& texto);
    void numero(int columna, double valor);
    void numero_entero(int columna, double valor);  // as Hoja::escribir_numero_entero
    void fecha(int columna, const QDate& fecha);
    void formula(int columna, const FormulaDeFilas& formula);
    void formula(int columna, const QString& formula);  // as escribir_formula, which tells its change
    int indice_estilo(int columna) const;
    // the style of index `indice` given to the row's cells from column `desde` to `hasta`
    void set_indice_estilo(int desde, int hasta, int indice);
    // Hoja::modificar_estilo of a change named by `etiqueta` and `variante`
    template <class F> void modificar_estilo(int columna, const void* etiqueta, quint64 variante, F&& f) {
        Celda* c = celda(columna);
        if (!c) return;
        c->estilo = h_.estilo_derivado(c->estilo, etiqueta, variante, std::forward<F>(f));
        escrita(columna);
    }

private:
    Celda* celda(int columna);
    void escrita(int columna) {
        if (primera_ == 0 || columna < primera_) primera_ = columna;
        if (columna > ultima_) ultima_ = columna;
    }
    Hoja& h_;
    int fila_;
    FilaDatos* celdas_ = nullptr;       // the row's cells (null until the row is made)
    int fila_igual_;                     // the row whose texts are shared
    const FilaDatos* arriba_ = nullptr;  // its cells, when it has any
    int primera_ = 0, ultima_ = 0;      // the columns written (0: none)
};

// Column letters of a column number (1 = "A", 27 = "AA") and the A1 name of a cell.
QString letras_columna(int columna);
QString nombre_celda(int columna, int fila);

// Gives a font that is measured or drawn at another resolution than the screen's (the sheet's
// 72 dpi, a printer's) font engines of its own, never shared with the screen's fonts.
void fuente_fuera_de_pantalla(QFont& fuente);

}  // namespace morvel
