#pragma once
// Printing of a report sheet with QPainter: print preview, printer and PDF. Pages
// follow the sheet's page set-up (paper, orientation, margins, repeated title rows,
// page breaks, fit to width) and carry its header and footer ("Página n de m").

#include <QPageLayout>
#include <QString>

#include <vector>

class QPagedPaintDevice;
class QPainter;
class QWidget;

namespace morvel {

class Hoja;
struct Rango;

struct RangoImpresion {
    enum class Tipo { Todas, Seleccion, PaginaActual, Paginas };
    Tipo tipo = Tipo::Todas;
    int desde = 1;  // pages, from 1 (Tipo::Paginas)
    int hasta = 1;
};

class ImpresionHoja {
public:
    explicit ImpresionHoja(const Hoja& hoja);

    QPageLayout diseno() const;  // page layout from the sheet's set-up
    // Number of pages of the printout (the selection alone for Tipo::Seleccion).
    int paginas(const RangoImpresion& rango = {}) const;
    // Pages as (first row, last row, first column, last column) blocks, in print order.
    struct Pagina { std::vector<int> filas; std::vector<int> columnas; };
    std::vector<Pagina> paginar(const RangoImpresion& rango = {}) const;

    // Prints on a printer or PDF writer; `copias` times (nothing when 0 or less). `paginas`, when
    // given, receives the pages of the printout as paginas(rango) counts them.
    bool imprimir(QPagedPaintDevice* dispositivo, const RangoImpresion& rango = {}, int copias = 1, int* paginas = nullptr) const;
    bool exportar_pdf(const QString& ruta, const RangoImpresion& rango = {}, QString* error = nullptr) const;

    // Text of a header or footer for page n of m: "/l", "/c", "/r" start the left,
    // centred and right parts, "/p" is the page number and "/pc" the page count.
    struct Partes { QString izquierda, centro, derecha; };
    static Partes partes_pie(const QString& pie, int pagina, int total);

    // The printout's scale and the width (points) of each column and height of each row on
    // paper: columns widened to their texts, then fitted to the page width (the font shrinks,
    // then wide texts wrap and their rows grow).
    double escala() const;
    double ancho_columna_impresion(int columna) const;
    double alto_fila_impresion(int fila) const;

private:
    void dibujar_pagina(QPainter& p, const Pagina& pagina, int numero, int total, double escala_dispositivo) const;
    void preparar() const;
    // The title rows repeated on every page and the blocks of rows and of columns the pages
    // are cut into (a page for each pair); false when there is nothing to print.
    struct Cortes { std::vector<int> titulo; std::vector<std::vector<int>> filas, columnas; };
    bool cortar(const RangoImpresion& rango, Cortes& cortes) const;
    double alto_reservado_arriba() const;
    double alto_reservado_abajo() const;

    const Hoja& hoja_;
    mutable bool preparado_ = false;
    mutable double escala_ = 1.0;
    mutable std::vector<double> anchos_, altos_;
};

// Print preview of a sheet (modal), from which the user may print it: the program's preview form
// FrmVistaPrevia when it is registered, else a plain preview dialog; either through the
// user-interface seam (ui().ejecutar_modal).
void mostrar_vista_previa_hoja(const Hoja& hoja, QWidget* padre, const QString& titulo = QStringLiteral("Vista Previa"));

// Opens, in the calling thread, the fonts report sheets are printed and measured with (the
// sheets' Arial at the sizes reports use, plain and bold): the first text measured in a font
// opens its face files and sets its engine up, which Qt keeps per thread and which would
// otherwise fall on the user's first print preview. The program calls it on its own thread while
// it waits at the login; measuring afterwards gives the same widths and heights. (Measured
// through the sheet's own table of fonts, widths and rows' heights alike, which then holds their
// metrics and line heights too.)
void precargar_fuentes_impresion();

}  // namespace morvel
