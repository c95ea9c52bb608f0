#include "reports/cxc_cxp/proyeccion_vencimientos.h"

#include "core/hoja/hoja.h"
#include "core/rutinas/reportes.h"
#include "reports/hoja_tabla.h"

#include <QColor>

#include <algorithm>
#include <iterator>

namespace morvel {

namespace {
const char* const kRangosVencimiento[7] = {"Período", "1-7 Días", "8-15 Días", "16-30 Días", "30-45 Días", "45-60 Días", ">60 Días"};
}  // namespace

int rango_vencimiento(int d) {
    if (d <= 0) return 0;
    if (d <= 7) return 1;
    if (d <= 15) return 2;
    if (d <= 30) return 3;
    if (d <= 45) return 4;
    if (d <= 60) return 5;
    return 6;
}

QStringList titulos_vencimiento() {
    QStringList t;
    for (const char* x : kRangosVencimiento) t << QString::fromUtf8(x);
    return t;
}

ProyeccionVencimientos::ProyeccionVencimientos(Hoja& h, const QString& titulo, const QStringList& rangos, const QString& total,
                                               const FormatoProyeccion& formato)
    : h_(h), formato_(formato) {
    const bool seccion = !formato.seccion.isEmpty();
    const bool nueva = !seccion || formato.hoja_nueva;
    const int columnas = formato.columna_codigo ? 11 : 10;
    if (nueva) {
        h.set_filas(0);
        dimensionar_hoja_reporte(h, 6, columnas);
    }
    if (seccion) {
        escribir_celda_texto(h, 1, h.filas(), formato.seccion, true, 12, true, false, false, false);
        agregar_fila_hoja(h);
    }
    const int fila = fila_titulos_ = h.filas();
    const double anchos[] = {10, 34.25, 9.5, 9.5, 9.5, 9.5, 9.5, 9.5, 9.5, 9.5, 0};
    for (int col = 1; col <= columnas; ++col) h.set_ancho_columna(col, anchos[col - 1]);
    if (!seccion) h.set_filas_fijas(fila);
    h.escribir_texto(1, fila, QStringLiteral("Rif"));
    h.escribir_texto(2, fila, QStringLiteral("Razón Social"));
    for (int i = 0; i < 7 && i < rangos.size(); ++i) h.escribir_texto(3 + i, fila, rangos[i]);
    h.escribir_texto(10, fila, total);
    for (int col = 1; col <= columnas; ++col)
        h.modificar_estilo(col, fila, [](EstiloCelda& e) {
            e.negrita = true;
            e.color_fondo = QColor(227, 227, 227);
        });
    h.set_bordes(Rango{1, fila, 10, fila}, EstiloBorde::Fino, false, QColor(Qt::black));
    if (nueva) preparar_encabezado_reporte(h, titulo, 7, false, 1, 1, 2, 3, false, 2);
}

void ProyeccionVencimientos::cambiar(const QString& clave, const QString& nombre, const QString& codigo) {
    if (clave_.isEmpty()) {
        clave_ = clave;
        nombre_ = nombre;
        codigo_ = codigo;
    }
    if (clave == clave_) return;
    escribir_fila();
    clave_ = clave;
    nombre_ = nombre;
    codigo_ = codigo;
    std::fill(std::begin(rangos_), std::end(rangos_), 0.0);
}

void ProyeccionVencimientos::sumar(int dias_vencidos, double saldo) { rangos_[rango_vencimiento(dias_vencidos)] += saldo; }

void ProyeccionVencimientos::escribir_fila() {
    double suma = 0;
    for (double x : rangos_) suma += x;
    if (suma == 0) return;
    agregar_fila_hoja(h_);
    const int r = h_.filas();
    h_.escribir_texto(1, r, clave_);
    h_.escribir_texto(2, r, nombre_);
    for (int i = 0; i < 7; ++i) escribir_monto(h_, 3 + i, r, rangos_[i]);
    h_.escribir_formula(10, r, QStringLiteral("SUM(C%1:I%1)").arg(r));
    h_.set_formato(10, r, QStringLiteral("#,##0.00"));
    if (formato_.columna_codigo) h_.escribir_texto(11, r, codigo_);
    saldo_ += suma;
    ++filas_;
}

void ProyeccionVencimientos::terminar(const QString& etiqueta) {
    escribir_fila();
    agregar_fila_hoja(h_);
    const int tr = h_.filas();
    h_.escribir_texto(2, tr, etiqueta);
    h_.modificar_estilo(2, tr, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
    const int desde = formato_.seccion.isEmpty() ? fila_titulos_ + 1 : fila_titulos_;
    for (int col = 3; col <= 10; ++col) {
        const QChar l(QLatin1Char(char('A' + col - 1)));
        // with no rows the range would hold the totals cell itself
        if (tr > desde)
            h_.escribir_formula(col, tr, QStringLiteral("SUM(%1%2:%1%3)").arg(l).arg(desde).arg(tr - 1));
        else
            h_.escribir_numero(col, tr, 0);
        h_.set_formato(col, tr, QStringLiteral("#,##0.00"));
    }
    for (int col = 1; col <= 10; ++col) h_.modificar_estilo(col, tr, [](EstiloCelda& e) { e.negrita = true; });
}

}  // namespace morvel
