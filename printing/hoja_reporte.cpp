#include "printing/hoja_reporte.h"

#include "core/ajustes_empresa.h"
#include "core/hoja/hoja.h"
#include "core/rutinas/reportes.h"

namespace morvel {

void dimensionar_hoja_reporte(Hoja& hoja, int filas, int columnas) {
    hoja.set_columnas(columnas);
    hoja.set_filas(filas);
    hoja.impresion().imprimir_borde = false;
}

void preparar_encabezado_reporte(Hoja& hoja, const QString& titulo, int columnas_direccion, QWidget* formulario, bool con_logo,
                                 int columna_logo, int columnas_logo, int fila_logo, int filas_logo, bool ajustar_direccion,
                                 int decimales) {
    Q_UNUSED(formulario);
    Q_UNUSED(decimales);  // the cells' own formats carry their decimals
    hoja.impresion().imprimir_borde = false;
    hoja.set_separadores(QLatin1Char(','), QLatin1Char('.'));
    if (con_logo) {
        try {
            colocar_logo_empresa_en_grilla(hoja, QStringLiteral("logoempresa"), columna_logo, fila_logo, columnas_logo, filas_logo);
        } catch (const std::exception&) {
        }
    }
    const int c = con_logo ? columnas_logo + 1 : 1;
    auto negrita_izquierda = [](EstiloCelda& e) {
        e.negrita = true;
        e.bloqueada = true;
        e.alineacion_h = AlineacionH::Izquierda;
    };
    hoja.escribir_texto(c, 2, empresa().empresa_rif.trimmed() + QLatin1Char(' ') + empresa().empresa_razon_social.trimmed());
    hoja.modificar_estilo(c, 2, negrita_izquierda);
    hoja.escribir_texto(c, 3, empresa().empresa_dir_fiscal.trimmed());
    if (ajustar_direccion) {
        if (columnas_direccion > 1) hoja.unir(c, 3, columnas_direccion, 1);
        hoja.modificar_estilo(c, 3, [](EstiloCelda& e) {
            e.ajustar = true;
            e.negrita = true;
            e.bloqueada = true;
        });
        hoja.set_alto_fila(3, hoja.alto_necesario_fila(3));
    } else {
        hoja.modificar_estilo(c, 3, negrita_izquierda);
    }
    hoja.escribir_texto(c, 4, titulo);
    hoja.modificar_estilo(c, 4, negrita_izquierda);
}

int agregar_fila_hoja(Hoja& hoja) {
    const int fila = hoja.filas() + 1;
    hoja.set_filas(fila);
    hoja.set_celda_actual(hoja.columna_actual(), fila);
    return fila;
}

void bloquear_hoja_reporte(Hoja& hoja) {
    if (hoja.filas() < 1 || hoja.columnas() < 1) return;
    hoja.modificar_estilo(Rango{1, 1, hoja.columnas(), hoja.filas()}, [](EstiloCelda& e) { e.bloqueada = true; });
}

}  // namespace morvel
